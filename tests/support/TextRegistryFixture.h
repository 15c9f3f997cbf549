#pragma once

// A fresh text registry (and font registry) per test, removed afterwards, so ids start at 0 and
// nothing one test did to the registry reaches the next.

#include "presentation/resources/FontManager.h"
#include "presentation/text/TextManager.h"

#include <gtest/gtest.h>

class TextRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        delete TextManager::instance;
        delete FontManager::instance;
        texts = TextManager::getInstance();
    }

    void TearDown() override
    {
        delete TextManager::instance;
        delete FontManager::instance;
    }

    // Sets the scale as the window code does, and re-applies every text.
    void rescale(float scale)
    {
        texts->scale = scale;
        texts->updateTextSizes();
    }

    TextManager* texts = nullptr;
};
