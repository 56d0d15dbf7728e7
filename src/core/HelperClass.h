// HelperClass: small shared scene helpers used before a list or a scene row is rebuilt.
#pragma once

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

class HelperClass {
public:
    // Destroys every child at once, from the last to the first, so a rebuild never sees the
    // old children beside the new ones.
    static void CleanChildren(engine::GameObject& parent) {
        // One pass by index: a child already being destroyed (cleaning from inside its own
        // teardown) stays in the list until its teardown ends, and must not be waited for.
        for (size_t i = parent.childCount(); i-- > 0;) {
            if (i < parent.childCount()) parent.scene().DestroyImmediate(parent.child(i));
        }
    }
    // For containers held as handles: one that is gone leaves nothing to clean.
    static void CleanChildren(engine::GameObject* parent) {
        if (!parent) {
            engine::Log::Warn("HelperClass.CleanChildren: no container");
            return;
        }
        CleanChildren(*parent);
    }
};
