#include "images/ContactSheet.h"

void writeContactSheet(const std::filesystem::path&) {}
