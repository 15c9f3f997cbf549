#include "images/WorldImages.h"

void generateWorldImages(const std::filesystem::path&) {}
