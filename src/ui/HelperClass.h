// HelperClass: small shared scene helpers used before a list or a scene row is rebuilt.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

class HelperClass {
public:
    // Destroys every child at once, from the last to the first, so a rebuild never sees the
    // old children beside the new ones.
    static void CleanChildren(engine::GameObject& parent) {
        while (parent.childCount() > 0) parent.scene().DestroyImmediate(parent.child(parent.childCount() - 1));
    }
};
