/*
 * Holds the German captions in the same id order as the English list, so a caption is found by its
 * position and not by its wording. Many of them run longer than the English: id 59 grows from
 * "Adds an additional turnover" to a full sentence, still on a single line with no break. Where a
 * text has breaks, their number matches English, as in 124 with three breaks and four lines.
 * Widening a text means choosing new places for the breaks rather than adding more. The language
 * dialog takes "Sprachen" from 68 and "Fertig" from 69.
 */
#pragma once
// German, in text-id order.

#include "i18n/texts/TextColumn.h"

namespace i18n_texts {

// Pairs of neighbouring ids form one phrase and have to be changed together: 72 and 73 ask one
// question, and 74 and 75 make one sentence with the verb at the end of the first half. Id 79 ends
// in a colon, so it reads correctly with "Punkte" from 80 after it, without a verb following.
// "Weiter" serves both 52 and 115, where English has "Next" and "Continue"; changing one leaves
// the other alone. In 98 the number follows the colon, so the wording fits 1 card as well as 5,
// and the single %d must stay.
inline constexpr TextColumn kGerman = {
    "SPIELEN",                                   // 0
    "MEHR SPIELE",                               // 1
    "Voll",                                      // 2
    "Hauptmenü",                                 // 3
    "Zurück zur Karte",                          // 4
    "Level verlassen",                           // 5
    "Zurück zum Spiel",                          // 6
    "Punkte:",                                   // 7
    "Level:",                                    // 8
    "Mischen",                                   // 9
    "Joker",                                     // 10
    "Erfolge",                                   // 11
    "abholen",                                   // 12
    "erledigt",                                  // 13
    "beim ersten\nKauf",                         // 14
    "3 Level",                                   // 15
    "10 Level",                                  // 16
    "30 Level",                                  // 17
    "50 Level",                                  // 18
    "80 Level",                                  // 19
    "110 Level",                                 // 20
    "135 Level",                                 // 21
    "5 Paare in\n5 Sekunden\nentfernt",          // 22
    "20 gleichfarbige\nPaare",                   // 23
    "50 gleichfarbige\nPaare",                   // 24
    "100 gleichfarbige\nPaare",                  // 25
    "500 gleichfarbige\nPaare",                  // 26
    "Stapel nicht\nberühren",                    // 27
    "10 Level\nohne Booster\nabschließen",       // 28
    "Leben kaufen",                              // 29
    "Kaufe Leben, um weiter\nzu spielen",        // 30
    "Nächstes Leben in ",                        // 31
    "Auffüllen",                                 // 32
    "Level",                                     // 33
    "1.Erziele",                                 // 34
    "Punkte",                                    // 35
    "2.Entferne alle Karten",                    // 36
    "Booster wählen:",                           // 37
    "Spielen",                                   // 38
    "Gratis-Geschenke!",                         // 39
    "Sieh dir ein Video an und hol dir\nGratis-Münzen!", // 40
    "Ansehen",                                   // 41
    "Danke fürs Ansehen des\nVideos! Hol dir dein Geschenk\nund spiel weiter!", // 42
    "Einsammeln",                                // 43
    "Level verlassen?",                          // 44
    "Du verlierst einen Versuch!",               // 45
    "Ja",                                        // 46
    "Nein",                                      // 47
    "Geschafft!",                                // 48
    "Punkte:",                                   // 49
    "Nochmal",                                   // 50
    "Teilen",                                    // 51
    "Weiter",                                    // 52
    "Level verloren",                            // 53
    "Mischen",                                   // 54
    "Mischt die Karten einmal",                  // 55
    "Joker",                                     // 56
    "Gibt dir einen Joker",                      // 57
    "Umdrehen",                                  // 58
    "Der Stapel kann einmal mehr umgedreht werden", // 59
    "Reserve",                                   // 60
    "Gibt dir eine zusätzliche Reserve",         // 61
    "Joker",                                     // 62
    "Fügt dem Stapel 2 Joker hinzu",             // 63
    "Dieser Booster ist gesperrt!\nSpiel weiter, um ihn freizuschalten!", // 64
    "OK",                                        // 65
    "Du hast erhalten",                          // 66
    "Hol dir deine\nBelohnung!",                 // 67
    "Sprachen",                                  // 68
    "Fertig",                                    // 69
    "Sound",                                     // 70
    "Musik",                                     // 71
    "Gefällt dir",                               // 72
    "Tablora?",                                  // 73
    "Deine 5-Sterne-Bewertung motiviert",        // 74
    "uns, noch mehr tolle Inhalte zu bieten!",   // 75
    "Wie würdest du uns bewerten?",              // 76
    "1-2 Sterne",                                // 77
    "3-5 Sterne",                                // 78
    "Leider nicht erreicht:",                    // 79
    "Punkte",                                    // 80
    "Entfernte Karten",                          // 81
    "Starterpaket",                              // 82
    "Keine Werbung",                             // 83
    "Kaufen",                                    // 84
    "Shop",                                      // 85
    "Münzen kaufen",                             // 86
    "Mischen",                                   // 87
    "Preistruhe",                                // 88
    "Wähle eine Truhe!",                         // 89
    "Nehmen",                                    // 90
    "Alle Leben\nauffüllen",                     // 91
    "Max. Leben +1\nfür immer",                  // 92
    "1 Tag\nunbegrenzte\nLeben",                 // 93
    "Deine Leben sind voll!",                    // 94
    "Keine Züge mehr",                           // 95
    "Weiterspielen",                             // 96
    "Du bist ganz nah dran!",                    // 97
    "Verbleibende Karten: %d",                   // 98
    "Herunterladen",                             // 99
    "Mehr Spiele",                               // 100
    "Spiel beenden",                             // 101
    "Zum Hauptmenü",                             // 102
    "OK",                                        // 103
    "Abbrechen",                                 // 104
    "Kauf erfolgreich!",                         // 105
    "Sparschwein",                               // 106
    "Sparschwein voll!",                         // 107
    "Sammle mindestens 300 Gold,\num das Sparschwein zu öffnen\nund alles darin zu erhalten.", // 108
    "Du kannst dein Sparschwein\njetzt kaufen oder weiter\nGold sammeln.",                     // 109
    "Du hast ein Sparschwein!",                  // 110
    "Gewinne Sterne für zusätzliche\nGoldbarren in deinem\nSparschwein! Hol dir deine\nGewinne jederzeit ab.", // 111
    "Sternentruhe",                              // 112
    "Sterne",                                    // 113
    "in Levels sammeln zum Öffnen!",             // 114
    "Weiter",                                    // 115
    "Öffnen",                                    // 116
    "Abholen",                                   // 117
    "Münzen",                                    // 118
    "Vogelgeschenk",                             // 119
    "Nochmal ansehen",                           // 120
    "Danke",                                     // 121
    "Danke fürs Ansehen\nder Werbung!",          // 122
    "Tut uns leid",                              // 123
    "Gerade ist leider\nkeine Werbung verfügbar.\nBitte schau gleich\nnoch einmal vorbei.", // 124
    "Gratis",                                    // 125
};

} // namespace i18n_texts
