/*
 * Supplies the Brazilian Portuguese wording as compile-time data; nothing here runs. A text is
 * found by position alone: the title screen asks for id 0 on its play button and gets "JOGAR", and
 * for id 1 on its more button and gets "MAIS JOGOS". The order must therefore agree entry by entry
 * with the other language columns, and moving one line changes what every screen using that id
 * shows. A new text needs a larger kFilledTextCount and an entry at the same index in each column.
 * The index comments at the line ends are for the reader only; the compiler does not check them.
 */
#pragma once
// Portuguese (Brazil), in text-id order.

#include "i18n/texts/TextColumn.h"

namespace i18n_texts {

// Too many entries fail to compile, but too few leave null pointers at the end. A lost comma joins
// two literals: without the one after entry 0, id 0 would read "JOGARMAIS JOGOS", later texts
// would move down one id and id 125 would be null. Equal texts, such as 9, 54 and 87, stay
// separate because ids are positions. Some entries are fragments: 74 and 75 form one sentence, and
// 31 ends in a space so that a value can follow. Entry 98 must keep its single %d, and \n fixes
// the line breaks.
inline constexpr TextColumn kPortuguese = {
    "JOGAR",                                     // 0
    "MAIS JOGOS",                                // 1
    "Cheio",                                     // 2
    "Menu Principal",                            // 3
    "Voltar ao mapa",                            // 4
    "Sair da Fase",                              // 5
    "Voltar ao jogo",                            // 6
    "Pontos:",                                   // 7
    "Fase:",                                     // 8
    "Embaralhar",                                // 9
    "Coringa",                                   // 10
    "Conquistas",                                // 11
    "receber",                                   // 12
    "concluído",                                 // 13
    "na primeira\ncompra",                       // 14
    "3 Fases",                                   // 15
    "10 Fases",                                  // 16
    "30 Fases",                                  // 17
    "50 Fases",                                  // 18
    "80 Fases",                                  // 19
    "110 Fases",                                 // 20
    "135 Fases",                                 // 21
    "5 pares em\n5 segundos\nremovidos",         // 22
    "20 pares da\nmesma cor",                    // 23
    "50 pares da\nmesma cor",                    // 24
    "100 pares da\nmesma cor",                   // 25
    "500 pares da\nmesma cor",                   // 26
    "Não toque\nno monte",                       // 27
    "complete 10\nfases sem\nreforços",          // 28
    "Comprar vidas",                             // 29
    "Compre vidas para continuar\njogando",      // 30
    "Próxima vida em ",                          // 31
    "Recarregar",                                // 32
    "Fase",                                      // 33
    "1.Faça",                                    // 34
    "pontos",                                    // 35
    "2.Remova todas as cartas",                  // 36
    "Escolha os reforços:",                      // 37
    "Jogar",                                     // 38
    "Presentes Grátis!",                         // 39
    "Assista a um vídeo e ganhe\nmoedas grátis!", // 40
    "Assistir",                                  // 41
    "Obrigado por assistir ao\nvídeo! Pegue seu presente\ne continue jogando!", // 42
    "Coletar",                                   // 43
    "Sair da Fase?",                             // 44
    "Você perderá uma tentativa!",               // 45
    "Sim",                                       // 46
    "Não",                                       // 47
    "Concluído!",                                // 48
    "Pontos:",                                   // 49
    "Repetir",                                   // 50
    "Compartilhar",                              // 51
    "Próxima",                                   // 52
    "Fase Perdida",                              // 53
    "Embaralhar",                                // 54
    "Adiciona um embaralhamento",                // 55
    "Coringa",                                   // 56
    "Adiciona um coringa",                       // 57
    "Virada",                                    // 58
    "Adiciona uma virada extra do monte",        // 59
    "Reserva",                                   // 60
    "Adiciona uma reserva extra",                // 61
    "Coringa",                                   // 62
    "Adiciona 2 coringas ao baralho",            // 63
    "Este reforço está bloqueado!\nContinue jogando para liberá-lo!", // 64
    "OK",                                        // 65
    "Você ganhou",                               // 66
    "Pegue sua\nrecompensa!",                    // 67
    "Idiomas",                                   // 68
    "Pronto",                                    // 69
    "Som",                                       // 70
    "Música",                                    // 71
    "Curtindo o",                                // 72
    "Tablora?",                                  // 73
    "Suas avaliações 5 estrelas nos",            // 74
    "incentivam a criar ainda mais conteúdo!",   // 75
    "Que nota você nos dá?",                     // 76
    "1-2 Estrelas",                              // 77
    "3-5 Estrelas",                              // 78
    "Você não alcançou",                         // 79
    "Pontos",                                    // 80
    "Cartas removidas",                          // 81
    "Pacote Inicial",                            // 82
    "Sem Anúncios",                              // 83
    "Comprar",                                   // 84
    "Loja",                                      // 85
    "Comprar Moedas",                            // 86
    "Embaralhar",                                // 87
    "Baú de Prêmios",                            // 88
    "Escolha um baú!",                           // 89
    "Pegar",                                     // 90
    "Vidas\ncompletas",                          // 91
    "Vidas máx. +1\npara sempre",                // 92
    "1 dia de\nvidas\nilimitadas",               // 93
    "Suas vidas estão cheias!",                  // 94
    "Sem Jogadas",                               // 95
    "Continuar",                                 // 96
    "Você está quase lá!",                       // 97
    "Cartas restantes: %d",                      // 98
    "Baixar",                                    // 99
    "Mais Jogos",                                // 100
    "Sair do Jogo",                              // 101
    "Voltar ao Início",                          // 102
    "OK",                                        // 103
    "Cancelar",                                  // 104
    "Compra Realizada!",                         // 105
    "Cofrinho",                                  // 106
    "Cofrinho Cheio!",                           // 107
    "Junte pelo menos 300 de ouro\npara abrir o cofrinho e\npegar tudo o que tem dentro.", // 108
    "Agora você pode comprar\nseu cofrinho ou continuar\njuntando ouro.",                  // 109
    "Você ganhou um Cofrinho!",                  // 110
    "Ganhe estrelas para juntar\nbarras de ouro extras no seu\nCofrinho! Resgate seus\nganhos quando quiser.", // 111
    "Baú de Estrelas",                           // 112
    "estrelas",                                  // 113
    "nas fases para abrir!",                     // 114
    "Continuar",                                 // 115
    "Abrir",                                     // 116
    "Resgatar",                                  // 117
    "Moedas",                                    // 118
    "Presente dos Pássaros",                     // 119
    "Assistir de novo",                          // 120
    "Obrigado",                                  // 121
    "Obrigado por assistir\nao anúncio!",        // 122
    "Desculpe",                                  // 123
    "Parece que não há\nanúncios disponíveis\nagora. Tente de novo\ndaqui a pouco.", // 124
    "Grátis",                                    // 125
};

} // namespace i18n_texts
