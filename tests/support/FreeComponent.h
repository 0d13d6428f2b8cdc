// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Classes.h"

// Frees a component the way its owner would, so that a test may hold it in a unique_ptr.
struct FreeComponent {
    void operator()(TComponent* component) const { component->Free(); }
};
