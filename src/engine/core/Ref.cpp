/*
 * Gives each object a pooled counter and the number it showed at birth; raising the counter ends
 * all copies of that lifetime at once.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

#include <deque>
#include <vector>

namespace rumble {
namespace {

struct CounterPool {
    // A deque, because growing at the end leaves the handed-out addresses valid.
    std::deque<uint32_t> counters;
    std::vector<uint32_t*> unused;
};

CounterPool& Pool() {
    // Never destroyed: statics may still hold lifetimes while the process exits.
    static auto* pool = new CounterPool;
    return *pool;
}

}  // namespace

Object::Object() {
    CounterPool& pool = Pool();
    if (pool.unused.empty()) pool.unused.push_back(&pool.counters.emplace_back());
    mLifetime.mCounter = pool.unused.back();
    mLifetime.mGeneration = *mLifetime.mCounter;
    pool.unused.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
    // The destructor may follow an earlier Expire, and the counter must not enter `unused` twice.
    if (!alive()) return;
    ++*mLifetime.mCounter;
    Pool().unused.push_back(mLifetime.mCounter);
}

void ThrowDeadRef() { throw Error("followed a reference to nothing, or to something destroyed"); }

}  // namespace rumble
