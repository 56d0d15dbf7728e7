// Singleton<T>: a component base whose static Instance is the most recently initialised T.
// Derived components that override Awake or OnDestroy call the base's.
#pragma once

#include "engine/GameObject.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return _instance; }

    void Awake() override { _instance = static_cast<T*>(this); }
    // A destroyed instance must not be handed out.
    void OnDestroy() override {
        if (_instance == static_cast<T*>(this)) _instance = nullptr;
    }

protected:
    static inline T* _instance = nullptr;
};
