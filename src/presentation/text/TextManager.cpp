/*
 * Keeps every interface text in one of two maps keyed by ids from a single counter, each entry
 * holding its design position and size next to the pixel values last applied. Creating, resizing,
 * moving and rescaling all go through pixelSize and applyPosition, so updateTextSizes can rebuild
 * every entry from the stored design values whenever scale changes. A lookup that misses is
 * logged; the getters then hand out shared fallbacks that resetFallbacks restores first. Drawing
 * swaps the target's view only for the call. The constructor installs the font measure, and the
 * destructor removes it only while it is still the installed one.
 */
#include "presentation/text/TextManager.h"

#include "platform/LoggerManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/text/TextScaling.h"
#include "presentation/views/SharedViews.h"

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/System/String.hpp>

#include <memory>

// Null until getInstance first builds the registry; the IfAlive forms test it without building
// one.
TextManager* TextManager::instance = nullptr;

namespace {

const sf::Color kWarmupOutline(200, 200, 200, 255);
// Applied straight to the warmup texts in pixels, never through applyPosition, so it does not move
// with scale.
const sf::Vector2f kWarmupPosition(650.0f, 450.0f);

// The 95 printable ASCII characters, space included.
std::string printableAscii()
{
    std::string characters;
    // '~' is below the largest char value, so after '~' the increment gives a value that fails the
    // test instead of wrapping: ' ' through '~' is 95 characters.
    for (char c = ' '; c <= '~'; ++c) {
        characters.push_back(c);
    }
    return characters;
}

} // namespace

TextManager* TextManager::getInstance()
{
    if (instance == nullptr) {
        // Ownership passes to the raw pointer, and nothing in this file deletes the registry.
        std::unique_ptr<TextManager> created(new TextManager());
        instance = created.release();
    }
    return instance;
}

void TextManager::nullInstance()
{
    instance = nullptr;
}

void TextManager::removeTextIfAlive(int id)
{
    // Testing the pointer rather than calling getInstance keeps a late destructor from building a
    // fresh registry during teardown.
    if (instance != nullptr) {
        instance->removeText(id);
    }
}

void TextManager::removeRichTextIfAlive(int id)
{
    if (instance != nullptr) {
        instance->removeRichText(id);
    }
}

TextManager::TextManager()
{
    // The fonts exist before the first text does.
    const sf::Font& font = FontManager::getInstance()->font;

    const std::string characters = printableAscii();
    // Both warmup texts get the same string, font, position and default size; only the second gets
    // an outline below.
    for (sf::Text* warmup : {&warmupText, &warmupOutlineText}) {
        warmup->setString(characters);
        warmup->setFont(font);
        warmup->setPosition(kWarmupPosition);
        warmup->setCharacterSize(pixelSize(Qor::kDefaultDesignSizeMarker));
    }
    warmupOutlineText.setOutlineColor(kWarmupOutline);
    warmupOutlineText.setOutlineThickness(1.0f);

    // fontMeasure is a member built before this body runs, so its address can be installed here;
    // it reads scale through the reference it was built with.
    resetFallbacks();
    Qor::setTextMeasure(&fontMeasure);
}

TextManager::~TextManager()
{
    // Only our own measure is removed, so one installed later by other code stays in place.
    if (&Qor::textMeasure() == &fontMeasure) {
        Qor::setTextMeasure(nullptr);
    }
    if (instance == this) {
        instance = nullptr;
    }
}

unsigned int TextManager::pixelSize(float size) const
{
    // Reading the pointer instead of calling getInstance means a missing font registry yields 7.5
    // rather than a new registry. Example: size -1 at scale 2 gives 7.5 × 2 + 0.5 = 15.5,
    // truncated to 15.
    const FontManager* fonts = FontManager::instance;
    const float defaultSize = fonts ? fonts->defaultFontSize : 7.5f;
    return Qor::scaledCharacterSize(size, defaultSize, currentScale());
}

void TextManager::applyPosition(TextPair& entry)
{
    // The rounded pixel position is stored as well as applied; at scale 1.5 a design x of 3
    // becomes 5 and -3 becomes -5.
    entry.scaledX = Qor::scaledCoordinate(entry.x, currentScale());
    entry.scaledY = Qor::scaledCoordinate(entry.y, currentScale());
    entry.text.setPosition(static_cast<float>(entry.scaledX), static_cast<float>(entry.scaledY));
}

void TextManager::applyPosition(RichTextPair& entry)
{
    entry.scaledX = Qor::scaledCoordinate(entry.x, currentScale());
    entry.scaledY = Qor::scaledCoordinate(entry.y, currentScale());
    entry.text.setPosition(static_cast<float>(entry.scaledX), static_cast<float>(entry.scaledY));
}

void TextManager::resetFallbacks()
{
    const sf::Font& font = FontManager::getInstance()->font;

    // Assigning a fresh sf::Text discards whatever string, colour, style or transform an earlier
    // caller put on the fallback.
    emptyText = sf::Text();
    emptyText.setFont(font);
    emptyText.setCharacterSize(0);

    // Streaming white and Regular restores the colour and style that later streamed pieces start
    // from; the transform is reset as well, since callers may have moved or scaled the fallback.
    emptyRichText.clear();
    emptyRichText << sf::Color::White << sf::Text::Regular;
    emptyRichText.setOutlineThickness(0.0f);
    emptyRichText.setFont(font);
    emptyRichText.setCharacterSize(0);
    emptyRichText.setPosition(0.0f, 0.0f);
    emptyRichText.setOrigin(0.0f, 0.0f);
    emptyRichText.setScale(1.0f, 1.0f);
    emptyRichText.setRotation(0.0f);
}

int TextManager::addText(std::string text, int x, int y, float size)
{
    // Post-increment, so the first id is 0; operator[] default-constructs the new entry in place.
    const int id = nextId++;
    TextPair& entry = texts[id];
    entry.x = x;
    entry.y = y;
    entry.size = size;
    applyPosition(entry);
    // Strings from files are UTF-8: decode them, so names and mission text show as written.
    entry.text.setString(sf::String::fromUtf8(text.begin(), text.end()));
    entry.text.setFont(FontManager::getInstance()->font);
    entry.text.setCharacterSize(pixelSize(size));
    return id;
}

int TextManager::addRichText(int x, int y, float size)
{
    const int id = nextId++;
    RichTextPair& entry = richTexts[id];
    entry.x = x;
    entry.y = y;
    entry.size = size;
    applyPosition(entry);
    entry.text.setFont(FontManager::getInstance()->font);
    entry.text.setCharacterSize(pixelSize(size));
    return id;
}

void TextManager::setTextSize(int id, float size)
{
    const auto entry = texts.find(id);
    if (entry == texts.end()) {
        getStarlog() << "Unable to find text with id " << id << ". Not setting size." << std::endl;
        return;
    }
    // The design size is stored so the next rescale starts from it, not from the pixel size.
    entry->second.size = size;
    entry->second.text.setCharacterSize(pixelSize(size));
}

void TextManager::setRichTextSize(int id, float size)
{
    const auto entry = richTexts.find(id);
    if (entry == richTexts.end()) {
        getStarlog() << "Unable to find text with id " << id << ". Not setting size." << std::endl;
        return;
    }
    entry->second.size = size;
    entry->second.text.setCharacterSize(pixelSize(size));
}

void TextManager::setTextPosition(int id, int x, int y)
{
    const auto entry = texts.find(id);
    if (entry == texts.end()) {
        getStarlog() << "Unable to find text with id " << id << ". Not setting position." << std::endl;
        return;
    }
    entry->second.x = x;
    entry->second.y = y;
    applyPosition(entry->second);
}

void TextManager::setRichTextPosition(int id, int x, int y)
{
    const auto entry = richTexts.find(id);
    if (entry == richTexts.end()) {
        getStarlog() << "Unable to find rich text with id " << id << ". Not setting position." << std::endl;
        return;
    }
    entry->second.x = x;
    entry->second.y = y;
    applyPosition(entry->second);
}

void TextManager::removeText(int id)
{
    // erase returns the count removed, so 0 means an unknown id; any reference obtained from
    // getText for this id is gone after a successful erase.
    if (texts.erase(id) == 0) {
        getStarlog() << "Unable to find text with id " << id << ". Not removing." << std::endl;
    }
}

void TextManager::removeRichText(int id)
{
    if (richTexts.erase(id) == 0) {
        getStarlog() << "Unable to find rich text with id " << id << ". Not removing." << std::endl;
    }
}

sf::Text& TextManager::getText(int id)
{
    const auto entry = texts.find(id);
    if (entry == texts.end()) {
        getStarlog() << "Unable to find text with id " << id << ". Returning empty Text object." << std::endl;
        // Every miss returns the same object, reset first, so edits made to it after one miss
        // never show up after the next.
        resetFallbacks();
        return emptyText;
    }
    return entry->second.text;
}

sfe::RichText& TextManager::getRichText(int id)
{
    const auto entry = richTexts.find(id);
    if (entry == richTexts.end()) {
        getStarlog() << "Unable to find rich text with id " << id << ". Returning empty Rich Text object."
                     << std::endl;
        resetFallbacks();
        return emptyRichText;
    }
    return entry->second.text;
}

int TextManager::getUnscaledTextSize(int id)
{
    const auto entry = texts.find(id);
    if (entry == texts.end()) {
        getStarlog() << "Unable to find text with id " << id << ". Returning -1." << std::endl;
        return -1;
    }
    // A default-size text gives 7 here (7.5 truncated); unlike pixelSize, this path calls
    // getInstance on the font registry.
    return Qor::unscaledCharacterSize(entry->second.size, FontManager::getInstance()->defaultFontSize);
}

int TextManager::getUnscaledRichTextSize(int id)
{
    // The check only logs; the lookup below runs either way.
    if (id > nextId) {
        getStarlog() << "Next ID was smaller than this ID " << id << ". Next ID:" << nextId << std::endl;
    }
    const auto entry = richTexts.find(id);
    if (entry == richTexts.end()) {
        getStarlog() << "Unable to find rich text with id " << id << ". Returning -1." << std::endl;
        return -1;
    }
    return Qor::unscaledCharacterSize(entry->second.size, FontManager::getInstance()->defaultFontSize);
}

void TextManager::drawText(int id, sf::RenderTarget& target, sf::Shader* shader, sf::View* view)
{
    // The braced id becomes a one-element vector, so a single draw gets the same view swap and
    // restore as a batch.
    drawTexts({id}, target, shader, view);
}

void TextManager::drawRichText(int id, sf::RenderTarget& target, sf::Shader* shader, sf::View* view)
{
    drawRichTexts({id}, target, shader, view);
}

void TextManager::drawTexts(std::vector<int> ids, sf::RenderTarget& target, sf::Shader* shader, sf::View* view)
{
    // The caller's view is copied here and put back after the loop, so drawing never leaves the
    // target on the text view.
    const sf::View previous = target.getView();
    target.setView(view ? *view : SharedViews::getInstance().textView);
    // Only the shader is set: default blending, no texture and an identity transform, so each
    // text's own transform places it.
    const sf::RenderStates states(shader);
    for (const int id : ids) {
        const auto entry = texts.find(id);
        // A missing id is skipped, and the rest of the list is still drawn.
        if (entry == texts.end()) {
            getStarlog() << "Unable to find text with id " << id << ". Not drawing." << std::endl;
            continue;
        }
        target.draw(entry->second.text, states);
    }
    target.setView(previous);
}

void TextManager::drawRichTexts(std::vector<int> ids, sf::RenderTarget& target, sf::Shader* shader,
                                sf::View* view)
{
    const sf::View previous = target.getView();
    target.setView(view ? *view : SharedViews::getInstance().textView);
    const sf::RenderStates states(shader);
    for (const int id : ids) {
        const auto entry = richTexts.find(id);
        if (entry == richTexts.end()) {
            getStarlog() << "Unable to find text with id " << id << ". Not drawing." << std::endl;
            continue;
        }
        target.draw(entry->second.text, states);
    }
    target.setView(previous);
}

void TextManager::updateTextSizes()
{
    // Size and position are both recomputed from the stored design values, so repeated rescales
    // never build on earlier rounding.
    for (auto& [id, entry] : texts) {
        entry.text.setCharacterSize(pixelSize(entry.size));
        applyPosition(entry);
    }
    for (auto& [id, entry] : richTexts) {
        // A rich text lays its lines out again only when its pixel size really changes.
        entry.text.setCharacterSize(pixelSize(entry.size));
        applyPosition(entry);
    }
    // The warmup texts get only their size; their position stays at fixed pixels.
    warmupText.setCharacterSize(pixelSize(Qor::kDefaultDesignSizeMarker));
    warmupOutlineText.setCharacterSize(pixelSize(Qor::kDefaultDesignSizeMarker));
}
