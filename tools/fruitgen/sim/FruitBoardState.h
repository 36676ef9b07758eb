#pragma once
#include <string>
#include <vector>

#include "tools/fruitgen/model/FruitLayout.h"

namespace fruitgen {

// The fruit board between taps, by the mode's rules: a tapped goose runs cell by cell, eats fruit of its
// colour, stops on the cell before any other piece (a goose, or fruit of another colour) and leaves when
// it runs off the board onto the race track; each goose that reaches the track steps every cover on the
// board (an eggshell counts down, a leaf switch flips). A bomb goose counts the bumps it gives and takes
// and with a count of 2 or more blows up at the last one. Taps are made one at a time on a board at rest.
class FruitBoardState {
  public:
    struct Goose {
        int piece = 0;  // index in the layout
        int cell = 0;
        Face face = Face::up;
        int color = 1;
        int kind = 2;
        int time = 0;
        int cover = 0;
        int coverVal = 0;
        int bombLeft = 0;
        bool out = false;
    };
    struct Fruit {
        int piece = 0;
        int cell = 0;
        int color = 1;
        bool gone = false;
    };
    struct TapResult {
        bool refused = false;  // its cover still locks it
        bool left = false;     // it reached the track
        bool lost = false;     // a bomb blew up
        int cells = 0;         // cells run (to the track when it left)
        int eaten = 0;
        bool Changed() const { return left || cells > 0 || eaten > 0 || lost; }
    };

    explicit FruitBoardState(const FruitLayout& layout);

    TapResult Tap(int goose);
    bool Locked(int goose) const;
    int Left() const;
    // A text naming the whole state, for the solver's memory.
    std::string Key() const;

    std::vector<Goose> geese;
    std::vector<Fruit> fruits;

  private:
    int GooseAt(int cell) const;
    int FruitAt(int cell) const;
    void Bump(int goose);
    std::vector<int> board_;  // piece at each cell: goose g as g + 1, fruit f as -(f + 1), 0 empty
};

}  // namespace fruitgen
