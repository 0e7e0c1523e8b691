/*
 * Holds the English captions as one compile-time list in which a string's position is its text id.
 * Code asks for texts by number: the language dialog uses 68 for its title and 69 for its done
 * caption, so those two places must keep those meanings. The French and German columns follow the
 * same order, and a change of order here has to be made in them too. The list ends at id 125,
 * while later captions start at 130 in kAddedTexts, where one row holds all languages of a text.
 */
#pragma once
// English, the reference column: every other language has the same line
// breaks and placeholders per text id.

#include "i18n/texts/TextColumn.h"

namespace i18n_texts {

// The numbers at the line ends are only comments; the compiler counts strings. A string inserted
// before "Languages" would move it to 69, and the language dialog would show it on the done
// button. Equal words keep separate ids, such as "Shuffle" at 9, 54 and 87, so each use can be
// translated differently. Some sentences span two ids, like 74 and 75, and must be reworded
// together. Id 31 ends in a space that separates it from whatever follows. The %d in 98 stands for
// one integer, and a rewording must keep exactly one.
inline constexpr TextColumn kEnglish = {
    "PLAY GAME",                                 // 0
    "MORE GAME",                                 // 1
    "Full",                                      // 2
    "Main Menu",                                 // 3
    "Back to map",                               // 4
    "Quit Level",                                // 5
    "Back to game",                              // 6
    "Score:",                                    // 7
    "Level:",                                    // 8
    "Shuffle",                                   // 9
    "Joker",                                     // 10
    "Achievements",                              // 11
    "receive",                                   // 12
    "completed",                                 // 13
    "for the first\npurchase",                   // 14
    "3 Levels",                                  // 15
    "10 Levels",                                 // 16
    "30 Levels",                                 // 17
    "50 Levels",                                 // 18
    "80 Levels",                                 // 19
    "110 Levels",                                // 20
    "135 Levels",                                // 21
    "5 pairs in\n5 seconds\nremoved",            // 22
    "20 color\nmatches",                         // 23
    "50 color\nmatches",                         // 24
    "100 color\nmatches",                        // 25
    "500 color\nmatches",                        // 26
    "Don't touch\nthe deck",                     // 27
    "complete 10\nlevels without\npower - ups",  // 28
    "Buy lives",                                 // 29
    "Buy lives to continue playing\nthe game",   // 30
    "Next Life in ",                             // 31
    "Refill",                                    // 32
    "Level",                                     // 33
    "1.Earn",                                    // 34
    "points",                                    // 35
    "2.Remove all cards",                        // 36
    "Pick Boosters:",                            // 37
    "Play",                                      // 38
    "Free Gifts!",                               // 39
    "Watch a video to get\nfree coins!",         // 40
    "Watch",                                     // 41
    "Thanks for watching the\nvideo! collect the free gift\nand keep playing!", // 42
    "Collect",                                   // 43
    "Quit Level?",                               // 44
    "you will lose one try!",                    // 45
    "Yes",                                       // 46
    "No",                                        // 47
    "Complete!",                                 // 48
    "Score:",                                    // 49
    "Retry",                                     // 50
    "Share",                                     // 51
    "Next",                                      // 52
    "Level Failed",                              // 53
    "Shuffle",                                   // 54
    "Adds an shuffle",                           // 55
    "Joker",                                     // 56
    "Adds an joker",                             // 57
    "Turnover",                                  // 58
    "Adds an additional turnover",               // 59
    "Reserve",                                   // 60
    "Adds an additional reserve",                // 61
    "Joker",                                     // 62
    "Adds 2 joker to the deck",                  // 63
    "  This booster is locked!\nkeep playing to unlock it!", // 64
    "OK",                                        // 65
    "You have got",                              // 66
    "Claim your\nreward!",                       // 67
    "Languages",                                 // 68
    "Done",                                      // 69
    "Sound",                                     // 70
    "Music",                                     // 71
    "Enjoying",                                  // 72
    "Tablora?",                                  // 73
    "5-Star ratings from you encourage",         // 74
    "us to provide more great contents!",        // 75
    "How would you rate us?",                    // 76
    "1-2 Star",                                  // 77
    "3-5 Star",                                  // 78
    "You failed to reach",                       // 79
    "Score",                                     // 80
    "Cards removed",                             // 81
    "Starter Pack",                              // 82
    "No Ads",                                    // 83
    "Buy",                                       // 84
    "Store",                                     // 85
    "Add Coins",                                 // 86
    "Shuffle",                                   // 87
    "Prize Chest",                               // 88
    "Pick a chest!",                             // 89
    "Take",                                      // 90
    "Full set of \n lives",                      // 91
    "Max lives +1 \n forever",                   // 92
    "1 day of \n unlimited \n lives",            // 93
    "Your life is full!",                        // 94
    "Out of Moves",                              // 95
    "Play on",                                   // 96
    "You are so close!",                         // 97
    "You only have %d card left",                // 98
    "Download",                                  // 99
    "More Games",                                // 100
    "Quit Game",                                 // 101
    "Back To Main",                              // 102
    "OK",                                        // 103
    "Cancel",                                    // 104
    "Purchase Successful!",                      // 105
    "Piggy Bank",                                // 106
    "Piggy Bank Full!",                          // 107
    "Gather at least 300 gold\nto open the piggy bank and\ncollect all that is inside.", // 108
    "You can now buy\nyour piggy bank. or keep\ncollecting gold.",                       // 109
    "You got a Piggy Bank!",                     // 110
    "Win stars to gain\nextra Gold Bars in your\nPiggy Bank! Collect your\nearnings anytime.", // 111
    "Star Chest",                                // 112
    "stars",                                     // 113
    "from levels to open!",                      // 114
    "Continue",                                  // 115
    "Open",                                      // 116
    "Claim",                                     // 117
    "Coins",                                     // 118
    "Birds Gift",                                // 119
    "Watch again",                               // 120
    "Thanks",                                    // 121
    "Thanks for watching\nthe ad!",              // 122
    "Sorry",                                     // 123
    "Looks like ads\nare unavailable right\nnow. please check\nback in a bit.", // 124
    "Free",                                      // 125
};

} // namespace i18n_texts
