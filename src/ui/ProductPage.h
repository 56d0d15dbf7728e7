// ProductPage: the product page; lists the product ladder, rebuilt on every Init.
// A shell until its own panel is built: the screen controller already calls its Init.
#pragma once

#include "engine/GameObject.h"

class ProductPage : public engine::Component {
public:
    // Virtual so that tests can watch when the screen controller calls it.
    virtual void Init() {}
};
