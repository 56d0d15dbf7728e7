// ReducerShopPage: the page that holds the price-reducer boosters; the boosters do the buying.
#pragma once

#include "engine/GameObject.h"

class ReducerShopPage : public engine::Component {
public:
    void buyReducer() {}
};
