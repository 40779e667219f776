#pragma once

#include "data/tables/levels/ThemeTemplate.h"

namespace rumble {

/// A landscape with its levels.
class Theme {
public:
    explicit Theme(Row<ThemeTemplate> row) : mTemplate(std::move(row)) {}

    const Row<ThemeTemplate>& templateRow() const { return mTemplate; }
    /// The following theme of the ring; null for the challenge run's, which stands outside it.
    const Theme* next() const { return mNext; }

    /// Gives the scene this theme's fog and sky.
    void SetupGlobalEnvironment() const;

private:
    friend class ThemeManager;

    Row<ThemeTemplate> mTemplate;
    const Theme* mNext = nullptr;
};

}  // namespace rumble
