#!/usr/bin/env bash
# Remakes the shipped collections and their solutions with boxhall-levelgen, as they were made.
# The runs are seeded, so they give the same levels again; a level that the solver only just
# solved within the generator's time limit on one machine may fall out on a slower one.
# Usage: scripts/make-levels.sh [BUILD_FOLDER]
# Takes about an hour on one core: half of it for the top of the default collection, a sixth for
# the two eight-crate rooms of the expert collection.
set -euo pipefail
cd "$(dirname "$0")/.."
G="${1:-build}/bin/boxhall-levelgen"
pool="$(mktemp -d)"
trap 'rm -rf "$pool"' EXIT

gen() { local out="$1"; shift; "$G" generate "$@" > "$pool/$out"; }
# The default collection: one crate up to six.
gen c1.txt 101 40 1 5 5 --walls 0.1
gen c2.txt 102 60 2 6 6 --walls 0.15
gen c3.txt 103 80 3 7 7 --walls 0.2
gen c3b.txt 113 40 3 8 8 --walls 0.25 --clustered 1 --min-pushes 15
gen c4.txt 104 100 4 8 8 --walls 0.2 --states 1000000
gen c4b.txt 114 60 4 9 8 --walls 0.25 --clustered 1 --min-pushes 20 --states 2000000
gen c5.txt 7 150 5 10 9 --states 2000000 --walls 0.2
gen c6.txt 106 50 6 10 9 --walls 0.2 --states 2000000 --min-pushes 25
# The top of the default collection: seven to ten crates in rooms cut up by inner walls into
# narrow corridors, store squares together, long solutions.
gen h7a.txt 301 1 7 12 10 --walls 0.3 --clustered 1 --min-pushes 50 --states 3000000 --time 5
gen h7b.txt 311 4 7 12 10 --walls 0.4 --clustered 1 --min-pushes 45 --states 2000000 --time 5
gen h8.txt 312 2 8 12 11 --walls 0.4 --clustered 1 --min-pushes 45 --states 2000000 --time 5
gen h9a.txt 313 6 9 13 11 --walls 0.42 --clustered 1 --min-pushes 45 --states 2000000 --time 5
gen h7c.txt 314 4 7 13 11 --walls 0.45 --clustered 1 --min-pushes 48 --states 2000000 --time 5
gen h10.txt 320 2 10 13 12 --walls 0.42 --clustered 1 --min-pushes 50 --states 2000000 --time 5
gen h9b.txt 321 5 9 13 11 --walls 0.42 --clustered 1 --min-pushes 50 --states 2000000 --time 5
# The collection for experienced players: store squares packed together, five to eight crates.
gen x5.txt 205 40 5 11 10 --walls 0.3 --clustered 1 --min-pushes 35 --states 3000000
gen x6.txt 206 12 6 11 10 --walls 0.3 --clustered 1 --min-pushes 38 --states 3000000
gen x7.txt 207 8 7 12 10 --walls 0.28 --clustered 1 --min-pushes 40 --states 3000000
gen x8.txt 208 2 8 12 11 --walls 0.28 --clustered 1 --min-pushes 45 --states 3000000 --time 8

"$G" assemble "$pool"/c*.txt --count 60 --title "Davudevov" \
  --description "The Boxhall collection: sixty rooms from a first lesson to long puzzles." \
  --out data/Sets/Davudevov.xml --solutions data/Solutions/Davudevov.solutions
"$G" assemble "$pool"/h*.txt --count 12 --hardest --append \
  --description "The Boxhall collection: seventy-two rooms from a first lesson to long puzzles." \
  --description-in pt "O conjunto do Boxhall: setenta e duas salas, de uma primeira lição a quebra-cabeças longos." \
  --description-in fr "La série Boxhall : soixante-douze salles, d'une première leçon à de longs casse-tête." \
  --description-in es "La colección de Boxhall: setenta y dos salas, desde una primera lección hasta largos rompecabezas." \
  --description-in de "Die Boxhall-Sammlung: zweiundsiebzig Räume, von einer ersten Lektion bis zu langen Rätseln." \
  --description-in it "La raccolta di Boxhall: settantadue stanze, da una prima lezione a lunghi rompicapi." \
  --out data/Sets/Davudevov.xml --solutions data/Solutions/Davudevov.solutions
"$G" assemble "$pool"/x*.txt --count 25 --title "Boxhall Expert" \
  --description "Twenty-five crowded store rooms for players who have finished Davudevov." \
  --description-in pt "Vinte e cinco armazéns apinhados para quem já terminou o Davudevov." \
  --description-in fr "Vingt-cinq entrepôts encombrés pour les joueurs qui ont terminé Davudevov." \
  --description-in es "Veinticinco almacenes abarrotados para quienes ya han terminado Davudevov." \
  --description-in de "Fünfundzwanzig vollgestellte Lagerräume für alle, die Davudevov geschafft haben." \
  --description-in it "Venticinque magazzini affollati per chi ha già finito Davudevov." \
  --out "data/Sets/Boxhall Expert.xml" --solutions "data/Solutions/Boxhall Expert.solutions"
"$G" grade data/Sets/Davudevov.xml --time 10
"$G" grade "data/Sets/Boxhall Expert.xml" --time 10
