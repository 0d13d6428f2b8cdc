// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Classes.h"

#include <algorithm>

#include "Forms.h"
#include "SysUtils.h"

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_ != nullptr) {
        owner_->components_.push_back(this);
    }
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_ != nullptr) {
        std::erase(owner_->components_, this);
    }
}

void TComponent::Free() {
    BeforeDestruction();
    delete this;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        components_.back()->Free(); // removes itself from components_
    }
}

bool DispatchEvent(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const Exception& e) {
        Application->ShowException(e);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return false;
}
