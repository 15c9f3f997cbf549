// Reads the kit's pixel lettering back with an OCR engine (tesseract) and compares it with the text
// the generator meant to draw: the title menu's button row, the longest button captions and the
// captions of the credits' technology logos. Each label is cut out of its image, its ink separated from the face by
// brightness, enlarged (as the game's 2x scale does, and more), softened and handed to the engine
// as one line.
#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Label {
    std::string image;
    sf::IntRect area; // where the label lies in the image
    std::string text; // what the generator drew there
};

// Title sheets: the up state is the cell (2, 0, 53, 20); one pixel of frame and bevel is left out.
Label titleButton(const std::string& file, const std::string& text)
{
    return {"title_screen/" + file, {5, 3, 47, 14}, text};
}

// Other button sheets: the up state's face, its frame left out.
Label button(const std::string& file, int w, int h, const std::string& text)
{
    return {file, {5, 3, w - 6, h - 6}, text};
}

// The logos' captions run along the bottom, below the wordmark.
Label logoCaption(const std::string& file, int w, int h, const std::string& text)
{
    return {"thirdpartylogos/" + file, {4, h - 19, w - 8, 15}, text};
}

const std::vector<Label> kLabels{
    titleButton("button_continue.png", "CONTINUE"),
    titleButton("button_newgame.png", "NEW GAME"),
    titleButton("button_characters.png", "CREW"),
    titleButton("button_options.png", "OPTIONS"),
    titleButton("button_challenges.png", "DEEDS"),
    titleButton("button_credits.png", "CREDITS"),
    titleButton("button_website.png", "WEBSITE"),
    titleButton("button_quit.png", "QUIT"),
    // The longest captions, drawn in the narrow capitals of the small face.
    button("ship_systems/button_astrogation.png", 58, 20, "NAVIGATION"),
    button("ship_systems/button_structure.png", 58, 20, "STRUCTURE"),
    button("ship_systems/button_upgrade_log.png", 58, 20, "UPGRADES"),
    button("menu_popup/button_mainmenu.png", 52, 24, "MAIN MENU"),
    logoCaption("sfml-logo-small.png", 196, 72, "Simple and Fast Multimedia Library"),
    logoCaption("jsoncpp.png", 148, 74, "JSON for C++"),
    logoCaption("powered-by-lua.png", 150, 74, "powered by Lua 5.1"),
};

double luminance(sf::Color c)
{
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

// Black ink on white, `scale` times larger, with a white margin: the form the engine reads best.
sf::Image inkOnPaper(const sf::Image& source, const sf::IntRect& area, unsigned scale)
{
    double brightest = 0.0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            brightest = std::max(brightest, luminance(source.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y))));
        }
    }
    const double threshold = brightest * 0.6;
    const unsigned margin = 4 * scale;
    sf::Image paper;
    paper.create(static_cast<unsigned>(area.width) * scale + 2 * margin, static_cast<unsigned>(area.height) * scale + 2 * margin,
                 sf::Color::White);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const sf::Color c = source.getPixel(static_cast<unsigned>(area.left + x), static_cast<unsigned>(area.top + y));
            if (c.a > 128 && luminance(c) >= threshold) {
                for (unsigned dy = 0; dy < scale; ++dy) {
                    for (unsigned dx = 0; dx < scale; ++dx) {
                        paper.setPixel(margin + static_cast<unsigned>(x) * scale + dx,
                                       margin + static_cast<unsigned>(y) * scale + dy, sf::Color::Black);
                    }
                }
            }
        }
    }
    return paper;
}

// Softens the hard pixel steps by a box blur of `radius` pixels, first along rows, then along
// columns: the engine was trained on smooth type and reads blocky enlargements poorly.
sf::Image softened(const sf::Image& sharp, int radius)
{
    const int w = static_cast<int>(sharp.getSize().x);
    const int h = static_cast<int>(sharp.getSize().y);
    std::vector<int> grey(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            grey[static_cast<std::size_t>(y * w + x)] = sharp.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).r;
        }
    }
    const auto pass = [&](int count, int length, auto index) {
        std::vector<int> out(grey.size());
        for (int line = 0; line < count; ++line) {
            for (int i = 0; i < length; ++i) {
                int sum = 0;
                int n = 0;
                for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k) {
                    sum += grey[index(line, k)];
                    ++n;
                }
                out[index(line, i)] = sum / n;
            }
        }
        grey = std::move(out);
    };
    pass(h, w, [w](int row, int col) { return static_cast<std::size_t>(row * w + col); });
    pass(w, h, [w](int col, int row) { return static_cast<std::size_t>(row * w + col); });
    sf::Image soft;
    soft.create(static_cast<unsigned>(w), static_cast<unsigned>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto v = static_cast<sf::Uint8>(grey[static_cast<std::size_t>(y * w + x)]);
            soft.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), sf::Color(v, v, v));
        }
    }
    return soft;
}

std::string run(const std::string& command)
{
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        return output;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) {
        output += buffer.data();
    }
    return output;
}

// Spaces collapsed, ends trimmed.
std::string tidy(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
        if (space) {
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

} // namespace

TEST(LabelLegibility, AnOcrEngineReadsEveryLabelAsTheTextDrawnAtEveryScale)
{
    ASSERT_FALSE(run("command -v tesseract").empty()) << "tesseract is missing: run scripts/install-deps.sh";
    const fs::path work = fs::temp_directory_path() / ("farwatch-ocr-" + std::to_string(getpid()));
    fs::create_directories(work);
    for (const Label& label : kLabels) {
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile((fs::path("assets") / label.image).string())) << label.image;
        // The game shows the art at 1x and 2x; the engine needs more pixels than 1x gives to read
        // at all, so each scale is enlarged by the same further factor.
        for (const unsigned scale : {1u, 2u}) {
            const fs::path png = work / (fs::path(label.image).stem().string() + "-" + std::to_string(scale) + ".png");
            const unsigned enlargement = scale * 4;
            const sf::Image paper = softened(inkOnPaper(image, label.area, enlargement), static_cast<int>(enlargement / 2));
            ASSERT_TRUE(paper.saveToFile(png.string()));
            // One line of text; one thread, as the engine's own thread pool only slows a single line.
            const std::string read =
                tidy(run("OMP_THREAD_LIMIT=1 tesseract '" + png.string() + "' stdout --psm 7 2>/dev/null"));
            EXPECT_EQ(read, label.text) << label.image << " at " << scale << "x (picture kept in " << png << ")";
        }
    }
}
