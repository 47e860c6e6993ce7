// The picture a plot area must show after "grafico", from this machine's
// model and the tests' own line routine, for the tests of the other front
// ends that draw the same plot (the page in a browser):
//   expected_plot <width> <height> [<A> <B> <C> <F> <rabbits> <foxes> <count>]
// with the preset texts when none are given. Prints the black pixels of a
// plot area of that size, one "x y" a line.
#include "expected_picture.h"
#include "fake_window.h"
#include "simulation.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 10) {
        std::fprintf(stderr, "usage: expected_plot <width> <height> [<seven input texts>]\n");
        return 2;
    }
    FakeWindow inputs;
    inputs.texts = presetTexts;
    for (int box = 0; argc == 10 && box < 7; ++box)
        inputs.texts[static_cast<std::size_t>(box)] = argv[3 + box];
    const InputWindowAttachment attachment(inputs);
    arrotonda();
    const Size size{std::atoi(argv[1]), std::atoi(argv[2])};
    for (const auto& [x, y] : plotPicture(size, iterationsInBounds() - 1))
        std::printf("%d %d\n", x, y);
    return 0;
}
