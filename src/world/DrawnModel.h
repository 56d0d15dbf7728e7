// DrawnModel: marks a model the farm drew for a record (a pump by its id, a bee stock by its
// level), so the drawing can be checked against the records without guessing from pictures.
#pragma once

#include "engine/GameObject.h"

class DrawnModel : public engine::Component {
public:
    explicit DrawnModel(int id = 0) : id(id) {}
    int id = 0;
};
