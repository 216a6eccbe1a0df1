/*
 * Holds one table row per kind of task, with its id, display name, menu key and level captions,
 * and answers lookups in it. Going from a kind to its row is a plain array access, while the way
 * back from an id or a key walks kKinds and compares row by row. The table is constant, so the
 * lookups share no changing state and need no order of calls.
 */
#include "exercises/task.h"

#include "gfx/cp437.h"

namespace exercises {

namespace {

// The rows must stand in the order of Kind's values, because infoOf uses the value as index. The
// level captions repeat limits set by the task makers: 11 bits in number_tasks.cpp give 2047 here,
// four hex digits give 65535.
const KindInfo kInfo[] = {
    {.id = "dec-dual",
     .name = "Dezimalzahl in Dualzahl"_cp,
     .key = '1',
     .levels = {"0 ... 15"_cp, "0 ... 255"_cp, "0 ... 2047"_cp}},
    {.id = "dual-dec",
     .name = "Dualzahl in Dezimalzahl"_cp,
     .key = '2',
     .levels = {"4 Bit"_cp, "8 Bit"_cp, "11 Bit"_cp}},
    {.id = "hex",
     .name = "Dezimal und Hexadezimal, gemischt"_cp,
     .key = '3',
     .levels = {"0 ... 255"_cp, "0 ... 4095"_cp, "0 ... 65535"_cp}},
    {.id = "add-sub",
     .name = "Dual addieren und subtrahieren"_cp,
     .key = '4',
     .levels = {"4 Bit, Ergebnis 0 ... 15"_cp, "8 Bit ohne Vorzeichen"_cp,
                "8 Bit im Zweierkomplement"_cp}},
    {.id = "twos-complement",
     .name = "Zweierkomplement"_cp,
     .key = '5',
     .levels = {"4 Bit"_cp, "8 Bit"_cp, "8 Bit mit -128"_cp}},
    {.id = "mul-div",
     .name = "Dual multiplizieren und dividieren"_cp,
     .key = '6',
     .levels = {"0 ... 15 mal 0 ... 7"_cp, "0 ... 255 mal 0 ... 15"_cp,
                "8 Bit geteilt durch 1 ... 15, mit Rest"_cp}},
    {.id = "codes",
     .name = "Codes: BCD, Aiken, Exzess-3, Gray"_cp,
     .key = '7',
     .levels = {"eine Ziffer"_cp, "zwei Ziffern"_cp, "vier Ziffern"_cp}},
    {.id = "parity",
     .name = "Parität und Fehlererkennung"_cp,
     .key = '8',
     .levels = {"Paritätsbit eines Zeichens"_cp, "Fehler erkannt?"_cp,
                "ein oder zwei Bit gestört"_cp}},
    {.id = "sampling",
     .name = "Abtastung und Quantisierung"_cp,
     .key = '9',
     .levels = {"Stufen und Bit"_cp, "Abtasttheorem"_cp, "Datenrate und Störabstand"_cp}},
    {.id = "pcm",
     .name = "PCM-Codewort"_cp,
     .key = '0',
     .levels = {"Abtastwert in Codewort"_cp, "Codewort in Spannung"_cp, "Abtastwert des Sinus"_cp}},
    {.id = "line-codes",
     .name = "Leitungscodes"_cp,
     .key = 'l',
     .levels = {"NRZ und RZ lesen"_cp, "Manchester lesen"_cp, "AMI und HDB3, Verletzung"_cp}},
    {.id = "hamming",
     .name = "Hamming-Code"_cp,
     .key = 'h',
     .levels = {"Prüfbits zu 4 Datenbits"_cp, "Stelle des gestörten Bits"_cp,
                "Korrektur, Code (8,4)"_cp}},
};

// Catches a missing or surplus row, but not two swapped ones: those would compile and give each
// kind the other's name and key.
static_assert(std::size(kInfo) == kKinds.size());

}  // namespace

const KindInfo& infoOf(Kind kind) { return kInfo[static_cast<int>(kind)]; }

// The comparison is exact, case included, and the first match wins, so ids must be unique. An
// unknown id gives nullopt.
std::optional<Kind> kindOfId(std::string_view id) {
    for (Kind kind : kKinds)
        if (infoOf(kind).id == id) return kind;
    return std::nullopt;
}

// A letter chooses its kind in either case.
std::optional<Kind> kindOfKey(char key) {
    // Folds just A to Z, so digits pass through unchanged and 'L' finds the row with 'l'. The
    // typed key alone is folded, so a key in the table must be lower case to be found.
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (Kind kind : kKinds)
        if (infoOf(kind).key == lower(key)) return kind;
    return std::nullopt;
}

}  // namespace exercises
