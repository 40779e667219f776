/*
 * Keeps named values in one map for each type of value, so that a float, a texture and a keyword
 * can share a name without clashing. The public functions only choose the type.
 */
#include "engine/render/ShaderGlobals.h"

#include "engine/core/Run.h"

#include <map>

namespace rumble::ShaderGlobals {
namespace {

// The transparent std::less<> lets a string_view be looked up without making a string.
template <class T>
PerRun<std::map<std::string, T, std::less<>>> sValues;

template <class T>
T Get(std::string_view name) {
    const auto found = sValues<T>->find(name);
    // A missing name gives T{} and stays missing; reading adds no entry.
    return found == sValues<T>->end() ? T{} : found->second;
}

template <class T>
void Set(std::string_view name, T value) {
    sValues<T>->insert_or_assign(std::string(name), std::move(value));
}

}  // namespace

float GetFloat(std::string_view name) { return Get<float>(name); }
void SetFloat(std::string_view name, float value) { Set(name, value); }
std::shared_ptr<Texture> GetTexture(std::string_view name) { return Get<std::shared_ptr<Texture>>(name); }
void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }
bool HasKeyword(std::string_view name) { return Get<bool>(name); }
void SetKeyword(std::string_view name, bool on) { Set(name, on); }

}  // namespace rumble::ShaderGlobals
