/*
 * Supplies the Spanish wording as a constant array, read by index and never changed at run time.
 * The index is the only link between a caller and its text, so each entry has to carry the same
 * meaning as the entry at that index in the Portuguese column, for example "Barajar" and
 * "Embaralhar" at 9. Wording and line breaks may differ between languages, but position, entry
 * count and format placeholders may not. Inserting a text in the middle renumbers all that follow,
 * so a text added at the end, in each column at once, disturbs no existing id.
 */
#pragma once
// Spanish, in text-id order.

#include "i18n/texts/TextColumn.h"

namespace i18n_texts {

// Entries that look alike in one language need not match in another: 96 and 115 are both
// "Continuar" in Portuguese but "Seguir jugando" and "Continuar" here, and 65 and 103 are "OK" and
// "Aceptar". Merging ids because one column repeats itself would lose that. Entries 72 and 73 make
// one question, so the opening mark stands in the first and the closing mark in the second. Entry
// 98 takes one int for %d. As the type is an array of const char*, a missing last entry compiles
// and reads as null, while an extra one is a compile error.
inline constexpr TextColumn kSpanish = {
    "JUGAR",                                     // 0
    "MÁS JUEGOS",                                // 1
    "Lleno",                                     // 2
    "Menú principal",                            // 3
    "Volver al mapa",                            // 4
    "Salir del nivel",                           // 5
    "Volver al juego",                           // 6
    "Puntos:",                                   // 7
    "Nivel:",                                    // 8
    "Barajar",                                   // 9
    "Comodín",                                   // 10
    "Logros",                                    // 11
    "recibir",                                   // 12
    "completado",                                // 13
    "en la primera\ncompra",                     // 14
    "3 niveles",                                 // 15
    "10 niveles",                                // 16
    "30 niveles",                                // 17
    "50 niveles",                                // 18
    "80 niveles",                                // 19
    "110 niveles",                               // 20
    "135 niveles",                               // 21
    "5 parejas en\n5 segundos\neliminadas",      // 22
    "20 parejas\ndel mismo color",               // 23
    "50 parejas\ndel mismo color",               // 24
    "100 parejas\ndel mismo color",              // 25
    "500 parejas\ndel mismo color",              // 26
    "No toques\nel mazo",                        // 27
    "completa 10\nniveles sin\npotenciadores",   // 28
    "Comprar vidas",                             // 29
    "Compra vidas para seguir\njugando",         // 30
    "Próxima vida en ",                          // 31
    "Rellenar",                                  // 32
    "Nivel",                                     // 33
    "1.Consigue",                                // 34
    "puntos",                                    // 35
    "2.Retira todas las cartas",                 // 36
    "Elige potenciadores:",                      // 37
    "Jugar",                                     // 38
    "¡Regalos gratis!",                          // 39
    "¡Mira un vídeo y consigue\nmonedas gratis!", // 40
    "Ver",                                       // 41
    "¡Gracias por ver el\nvídeo! Recoge tu regalo\ny sigue jugando.", // 42
    "Recoger",                                   // 43
    "¿Salir del nivel?",                         // 44
    "¡Perderás un intento!",                     // 45
    "Sí",                                        // 46
    "No",                                        // 47
    "¡Completado!",                              // 48
    "Puntos:",                                   // 49
    "Reintentar",                                // 50
    "Compartir",                                 // 51
    "Siguiente",                                 // 52
    "Nivel fallido",                             // 53
    "Barajar",                                   // 54
    "Añade una barajada",                        // 55
    "Comodín",                                   // 56
    "Añade un comodín",                          // 57
    "Vuelta",                                    // 58
    "Añade una vuelta extra al mazo",            // 59
    "Reserva",                                   // 60
    "Añade una reserva adicional",               // 61
    "Comodín",                                   // 62
    "Añade 2 comodines al mazo",                 // 63
    "¡Este potenciador está bloqueado!\nSigue jugando para desbloquearlo.", // 64
    "OK",                                        // 65
    "Has conseguido",                            // 66
    "¡Reclama tu\nrecompensa!",                  // 67
    "Idiomas",                                   // 68
    "Listo",                                     // 69
    "Sonido",                                    // 70
    "Música",                                    // 71
    "¿Te gusta",                                 // 72
    "Tablora?",                                  // 73
    "Tus valoraciones de 5 estrellas nos",       // 74
    "animan a crear más contenido genial.",      // 75
    "¿Cómo nos valorarías?",                     // 76
    "1-2 estrellas",                             // 77
    "3-5 estrellas",                             // 78
    "No has alcanzado",                          // 79
    "Puntos",                                    // 80
    "Cartas retiradas",                          // 81
    "Pack de inicio",                            // 82
    "Sin anuncios",                              // 83
    "Comprar",                                   // 84
    "Tienda",                                    // 85
    "Añadir monedas",                            // 86
    "Barajar",                                   // 87
    "Cofre de premios",                          // 88
    "¡Elige un cofre!",                          // 89
    "Tomar",                                     // 90
    "Vidas\nal máximo",                          // 91
    "Vidas máx. +1\npara siempre",               // 92
    "1 día de\nvidas\nilimitadas",               // 93
    "¡Tus vidas están al máximo!",               // 94
    "Sin movimientos",                           // 95
    "Seguir jugando",                            // 96
    "¡Estás muy cerca!",                         // 97
    "Cartas restantes: %d",                      // 98
    "Descargar",                                 // 99
    "Más juegos",                                // 100
    "Salir del juego",                           // 101
    "Volver al inicio",                          // 102
    "Aceptar",                                   // 103
    "Cancelar",                                  // 104
    "¡Compra realizada!",                        // 105
    "Hucha",                                     // 106
    "¡Hucha llena!",                             // 107
    "Reúne al menos 300 de oro\npara abrir la hucha y\nllevarte todo lo que hay dentro.", // 108
    "Ya puedes comprar\ntu hucha o seguir\nreuniendo oro.",                             // 109
    "¡Tienes una hucha!",                        // 110
    "¡Gana estrellas para conseguir\nlingotes de oro extra en tu\nhucha! Recoge tus\nganancias cuando quieras.", // 111
    "Cofre de estrellas",                        // 112
    "estrellas",                                 // 113
    "en los niveles para abrirlo",               // 114
    "Continuar",                                 // 115
    "Abrir",                                     // 116
    "Reclamar",                                  // 117
    "Monedas",                                   // 118
    "Regalo de los pájaros",                     // 119
    "Ver otra vez",                              // 120
    "Gracias",                                   // 121
    "¡Gracias por ver\nel anuncio!",             // 122
    "Lo sentimos",                               // 123
    "Parece que no hay\nanuncios disponibles\nahora. Vuelve a\nintentarlo en un rato.", // 124
    "Gratis",                                    // 125
};

} // namespace i18n_texts
