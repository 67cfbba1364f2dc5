#include "core/messages.h"

#include <array>

namespace boxhall {

namespace {

using MessageList = std::array<const char*, kMainMessageCount>;

constexpr MessageList kPortuguese = {
    "Ocorreu um erro ao reiniciar!",
    "Por favor, mande um e-mail para support@boxhall.example.",
    "TEMPO",
    "Nível",
    "de",
    "Película activa:",
    "Peão(record):",
    "Caixas(record):",
    "Tempo(record):",
    "O nível %s em %s",
    "não pôde ser carregado!",
    "PEÃO:",
    "CAIXAS:",
    "PONTOS:",
    "Ocorreu um erro ao carregar o nível!",
    "Peão: %s movimentos",
    "Caixas: %s movimentos",
    "Tempo: %s",
    "Chegou ao fim deste conjunto.",
    "A sua pontuação é de %s PONTOS!",
    "Quer recomeçar do nível 1?",
    "Informação",
    "Ainda não tem nenhum ponto.",
    "Completou o nível %s.",
    "Prepare-se para o nível %s.",
    "Quer fechar o Boxhall?",
    "Atenção",
    "Pontuação máxima...",
    "Digite o seu nome:",
    "Falta o ficheiro de ajuda.",
    "Versão",
    "Sim",
    "Não",
    "Está disponível uma nova versão.",
    "Actualizar agora?",
    "Actualização do programa",
    "Não existe nova versão.",
    "O programa está actualizado!",
};

constexpr MessageList kEnglish = {
    "An error occurred while restarting!",
    "Please, send an e-mail to support@boxhall.example.",
    "TIMER",
    "Level",
    "from",
    "Active skin:",
    "Moves(record):",
    "Pushes(record):",
    "Timer(record):",
    "The level %s in %s",
    "could not be loaded!",
    "KEEPER -->",
    "BOXES -->",
    "POINTS -->",
    "There was an error loading the level!",
    "Keeper: %s movements",
    "Boxes: %s movements",
    "Timer: %s",
    "You have reached the end of this set.",
    "Your score is %s POINTS!",
    "Do you want to start from level 1?",
    "Information",
    "You still have no points.",
    "You have completed level %s.",
    "Get ready for the level %s.",
    "Do you want to close the Boxhall?",
    "Attention",
    "Top score...",
    "Enter your name:",
    "Missing help file.",
    "Version",
    "Yes",
    "No",
    "A new version is available.",
    "Update now?",
    "Program Update",
    "There is no new version.",
    "The program is up to date!",
};

const std::array<std::array<std::string, kMainMessageCount>, kLanguageCount>& Tables() {
  static const auto tables = [] {
    std::array<std::array<std::string, kMainMessageCount>, kLanguageCount> t;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
      const MessageList& source = lang == 0 ? kPortuguese : kEnglish;
      for (int n = 0; n < kMainMessageCount; ++n) t[lang][n] = source[n];
    }
    return t;
  }();
  return tables;
}

}  // namespace

const std::string& MainMessage(int language, int n) {
  static const std::string kEmpty;
  if (n < 0 || n >= kMainMessageCount) return kEmpty;
  if (language < 1 || language > kLanguageCount) language = langEnglish;
  return Tables()[language - 1][n];
}

}  // namespace boxhall
