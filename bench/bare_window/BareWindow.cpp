// The yardstick of the start-up benchmark: the least an SFML program does to show a 1280 x 720
// window with one text, in the game's font. Draws until it is killed.
//   bench_bare_window <font file>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: bench_bare_window <font file>" << std::endl;
        return 2;
    }
    sf::Font font;
    if (!font.loadFromFile(argv[1])) {
        return 1;
    }
    sf::RenderWindow window(sf::VideoMode(1280, 720), "Bare SFML window", sf::Style::Titlebar | sf::Style::Close);
    window.setFramerateLimit(30);
    const sf::Text text("Farwatch: Emberfall", font, 32);
    while (window.isOpen()) {
        for (sf::Event event; window.pollEvent(event);) {
            if (event.type == sf::Event::Closed) {
                window.close();
            }
        }
        window.clear();
        window.draw(text);
        window.display();
    }
    return 0;
}
