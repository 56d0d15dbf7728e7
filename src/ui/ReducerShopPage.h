// ReducerShopPage: the page that holds the price-reducer panels; each ReducerPanelUi does its own
// buying, so the page itself only marks the root.
#pragma once

#include "engine/GameObject.h"

class ReducerShopPage : public engine::Component {};
