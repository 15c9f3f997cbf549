#pragma once

#include "presentation/text/FontTextMeasure.h"
#include "presentation/text/RichText.h"
#include "presentation/text/TextPairs.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>

#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

// Every on-screen text of the interface. Callers get an integer id when they create a text and
// address it through the registry from then on; the registry owns the text objects. Plain texts
// and rich texts share one id counter: ids start at 0 and are never given back, so an id is
// never reused and a plain and a rich text never share one.
//
// Positions and sizes are given in design units (the 640 x 360 logical screen); the registry
// turns them into pixels with `scale` (pixels per design unit), so texts are rasterised at their
// real size and drawn through the pixel-sized text view.
//
// A reference from getText or getRichText stays valid until that id is removed. A text belongs
// to whoever created it, and that owner removes it (with the *IfAlive forms from destructors
// that may run after the registry is gone).
//
// Main thread only: the mission script posts its lines to the main thread instead of creating
// texts itself, so the registry takes no lock. `scale` is atomic because the wrapper may read it
// from anywhere.
class TextManager {
public:
    // Creates the registry on first use (bringing up the font registry first).
    static TextManager* getInstance();
    // Forgets the registry pointer without deleting it (the teardown code deletes it first).
    static void nullInstance();
    // Remove a text when the registry still exists; after teardown they do nothing (and never
    // build a new registry).
    static void removeTextIfAlive(int id);
    static void removeRichTextIfAlive(int id);

    // A plain text showing `text` (UTF-8) at design position (x, y), design size `size`
    // (-1: the default size). White, no outline, regular, in the text font.
    int addText(std::string text, int x, int y, float size);
    // An empty rich text at (x, y) with the text font, filled by streaming into getRichText(id).
    int addRichText(int x, int y, float size);

    void setTextSize(int id, float size);
    void setRichTextSize(int id, float size);
    void setTextPosition(int id, int x, int y);
    void setRichTextPosition(int id, int x, int y);
    void removeText(int id);
    void removeRichText(int id);

    // The text of the id, or (logged) the shared empty fallback, reset before it is answered so
    // that nothing a caller did to it on an earlier miss leaks into the next one.
    sf::Text& getText(int id);
    sfe::RichText& getRichText(int id);

    // The design size (the default when -1), truncated; -1 (logged) for a missing id.
    int getUnscaledTextSize(int id);
    int getUnscaledRichTextSize(int id);

    // Draws the listed texts in list order through `view` (or the shared text view), with only
    // `shader` in the render states, and puts the target's view back. Missing ids are logged
    // and skipped.
    void drawText(int id, sf::RenderTarget& target, sf::Shader* shader, sf::View* view);
    void drawRichText(int id, sf::RenderTarget& target, sf::Shader* shader, sf::View* view);
    void drawTexts(std::vector<int> ids, sf::RenderTarget& target, sf::Shader* shader, sf::View* view);
    void drawRichTexts(std::vector<int> ids, sf::RenderTarget& target, sf::Shader* shader, sf::View* view);

    // Re-applies every text's pixel size and position after `scale` changed.
    void updateTextSizes();

    // Uninstalls the font measure and clears the registry pointer.
    ~TextManager();
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    static TextManager* instance;

    // Pixels per design unit: the letterboxed width / 640; 1 until the window exists.
    std::atomic<float> scale{1.0f};
    // Drawn (and cleared over) at the start of every frame so the font has the glyphs of every
    // printable character ready at the default size, plain and outlined.
    sf::Text warmupText;
    sf::Text warmupOutlineText;
    std::unordered_map<int, TextPair> texts;
    std::unordered_map<int, RichTextPair> richTexts;
    sf::Text emptyText;
    sfe::RichText emptyRichText;
    int nextId = 0;

private:
    TextManager();

    float currentScale() const { return scale.load(std::memory_order_relaxed); }
    unsigned int pixelSize(float size) const;
    void applyPosition(TextPair& entry);
    void applyPosition(RichTextPair& entry);
    void resetFallbacks();

    FontTextMeasure fontMeasure{scale};
};
