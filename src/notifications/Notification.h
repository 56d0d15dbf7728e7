// Notification: what one toast says. The alerts name their kind in `title`; a renderer may read
// extra values from `properties`.
#pragma once

#include <any>
#include <map>
#include <string>

struct Notification {
    std::string title;
    std::string description;
    std::map<std::string, std::any> properties;  // empty when a renderer needs nothing more
};
