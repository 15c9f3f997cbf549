#include "images/InterfaceImages.h"

void generateInterfaceImages(const std::filesystem::path&) {}
