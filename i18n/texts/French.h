/*
 * Holds the French captions, matched to the English ones by position alone. Nothing in the list
 * names the text it translates, so an entry left out would pair every later caption with the wrong
 * id: without entry 67, "Langues" would slide from 68 to 67 and the language dialog's title would
 * read "Valider". The number of line breaks agrees with English for each id, but the words around
 * them may move. Id 22 shows this: both versions fill three lines, yet "removed" ends the English
 * text while "retirées" stands on the second French line.
 */
#pragma once
// French, in text-id order.

#include "i18n/texts/TextColumn.h"

namespace i18n_texts {

// French puts a space before a colon, question mark or exclamation mark, so "Score :" at 7 and 49
// is correct spelling, and 80 has the bare word without a colon. Two English texts may share one
// French word: 96 and 115 are both "Continuer", and they stay separate entries because each id
// needs its own place. Id 98 puts the count after a colon, so 1 gives "Cartes restantes : 1" and 5
// needs no other form. Accented letters take more than one byte in UTF-8, so a string's byte
// length is not its number of letters.
inline constexpr TextColumn kFrench = {
    "JOUER",                                     // 0
    "PLUS DE JEUX",                              // 1
    "Plein",                                     // 2
    "Menu principal",                            // 3
    "Retour à la carte",                         // 4
    "Quitter le niveau",                         // 5
    "Retour au jeu",                             // 6
    "Score :",                                   // 7
    "Niveau :",                                  // 8
    "Mélanger",                                  // 9
    "Joker",                                     // 10
    "Succès",                                    // 11
    "recevoir",                                  // 12
    "terminé",                                   // 13
    "pour le premier\nachat",                    // 14
    "3 niveaux",                                 // 15
    "10 niveaux",                                // 16
    "30 niveaux",                                // 17
    "50 niveaux",                                // 18
    "80 niveaux",                                // 19
    "110 niveaux",                               // 20
    "135 niveaux",                               // 21
    "5 paires\nretirées en\n5 secondes",         // 22
    "20 paires de\nmême couleur",                // 23
    "50 paires de\nmême couleur",                // 24
    "100 paires de\nmême couleur",               // 25
    "500 paires de\nmême couleur",               // 26
    "Ne pas toucher\nla pioche",                 // 27
    "finir 10\nniveaux sans\nbonus",             // 28
    "Acheter des vies",                          // 29
    "Achetez des vies pour continuer\nà jouer",  // 30
    "Prochaine vie dans ",                       // 31
    "Recharger",                                 // 32
    "Niveau",                                    // 33
    "1.Marquez",                                 // 34
    "points",                                    // 35
    "2.Retirez toutes les cartes",               // 36
    "Choisissez vos bonus :",                    // 37
    "Jouer",                                     // 38
    "Cadeaux gratuits !",                        // 39
    "Regardez une vidéo pour gagner\ndes pièces gratuites !", // 40
    "Regarder",                                  // 41
    "Merci d'avoir regardé la\nvidéo ! Récupérez votre cadeau\net continuez à jouer !", // 42
    "Récupérer",                                 // 43
    "Quitter le niveau ?",                       // 44
    "Vous perdrez un essai !",                   // 45
    "Oui",                                       // 46
    "Non",                                       // 47
    "Terminé !",                                 // 48
    "Score :",                                   // 49
    "Rejouer",                                   // 50
    "Partager",                                  // 51
    "Suivant",                                   // 52
    "Niveau échoué",                             // 53
    "Mélanger",                                  // 54
    "Ajoute un mélange",                         // 55
    "Joker",                                     // 56
    "Ajoute un joker",                           // 57
    "Donne",                                     // 58
    "Ajoute une donne supplémentaire",           // 59
    "Réserve",                                   // 60
    "Ajoute une réserve supplémentaire",         // 61
    "Joker",                                     // 62
    "Ajoute 2 jokers au paquet",                 // 63
    "Ce bonus est verrouillé !\nJouez encore pour le débloquer !", // 64
    "OK",                                        // 65
    "Vous avez obtenu",                          // 66
    "Réclamez votre\nrécompense !",              // 67
    "Langues",                                   // 68
    "Valider",                                   // 69
    "Son",                                       // 70
    "Musique",                                   // 71
    "Vous aimez",                                // 72
    "Tablora ?",                                 // 73
    "Vos notes 5 étoiles nous encouragent",      // 74
    "à proposer encore plus de contenu !",       // 75
    "Quelle note nous donneriez-vous ?",         // 76
    "1-2 étoiles",                               // 77
    "3-5 étoiles",                               // 78
    "Vous n'avez pas atteint",                   // 79
    "Score",                                     // 80
    "Cartes retirées",                           // 81
    "Pack de départ",                            // 82
    "Sans pub",                                  // 83
    "Acheter",                                   // 84
    "Boutique",                                  // 85
    "Ajouter des pièces",                        // 86
    "Mélanger",                                  // 87
    "Coffre de récompenses",                     // 88
    "Choisissez un coffre !",                    // 89
    "Prendre",                                   // 90
    "Toutes les\nvies",                          // 91
    "Vies max. +1\npour toujours",               // 92
    "1 jour de\nvies\nillimitées",               // 93
    "Vos vies sont au complet !",                // 94
    "Plus de coups",                             // 95
    "Continuer",                                 // 96
    "Vous y êtes presque !",                     // 97
    "Cartes restantes : %d",                     // 98
    "Télécharger",                               // 99
    "Plus de jeux",                              // 100
    "Quitter le jeu",                            // 101
    "Retour au menu",                            // 102
    "OK",                                        // 103
    "Annuler",                                   // 104
    "Achat réussi !",                            // 105
    "Tirelire",                                  // 106
    "Tirelire pleine !",                         // 107
    "Amassez au moins 300 pièces d'or\npour ouvrir la tirelire et\nrécupérer tout son contenu.", // 108
    "Vous pouvez acheter votre\ntirelire maintenant ou continuer\nà amasser de l'or.",           // 109
    "Vous avez une tirelire !",                  // 110
    "Gagnez des étoiles pour obtenir\ndes lingots d'or en plus dans votre\ntirelire ! Récupérez vos\ngains à tout moment.", // 111
    "Coffre à étoiles",                          // 112
    "étoiles",                                   // 113
    "des niveaux pour l'ouvrir !",               // 114
    "Continuer",                                 // 115
    "Ouvrir",                                    // 116
    "Réclamer",                                  // 117
    "Pièces",                                    // 118
    "Cadeau des oiseaux",                        // 119
    "Regarder encore",                           // 120
    "Merci",                                     // 121
    "Merci d'avoir regardé\nla pub !",           // 122
    "Désolé",                                    // 123
    "Aucune pub n'est\ndisponible pour le\nmoment. Revenez\ndans un instant.", // 124
    "Gratuit",                                   // 125
};

} // namespace i18n_texts
