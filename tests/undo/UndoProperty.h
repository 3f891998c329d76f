// The round trip every manager's steps must pass: a seeded random sequence of commands, then undo
// all (the scene document as at the start) and redo all (as at the end). A manager takes part by
// adding its moves; the harness knows no manager.
#pragma once

#include <QByteArray>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "frame/ModuleHistory.h"

// One kind of command: run picks its target and answers at random and runs the command as the
// user would; false when it found nothing to do.
struct UndoMove {
    std::string name;
    std::function<bool(std::mt19937& random)> run;
};

struct UndoRoundTrip {
    QByteArray start, end;         // the document before the first and after the last command
    QByteArray undone, redone;     // after undo all, after redo all
    int steps = 0;                 // steps in the history at the end
    std::vector<std::string> ran;  // the moves, in order
};

// count commands drawn from moves with seed; document gives the scene document in the form the
// comparison needs. Every undo and redo goes through the module's history as the keys do.
inline UndoRoundTrip RunUndoRoundTrip(const std::vector<UndoMove>& moves,
                                      const std::function<QByteArray()>& document, unsigned seed, int count)
{
    UndoRoundTrip trip;
    std::mt19937 random(seed);
    std::uniform_int_distribution<size_t> pick(0, moves.size() - 1);
    trip.start = document();
    for (int i = 0; i < count; ++i) {
        const UndoMove& move = moves[pick(random)];
        if (move.run(random)) trip.ran.push_back(move.name);
    }
    trip.end = document();
    ModuleHistory& history = History();
    trip.steps = history.Stack().count();
    while (history.Stack().canUndo()) history.Undo(nullptr);
    trip.undone = document();
    while (history.Stack().canRedo()) history.Redo(nullptr);
    trip.redone = document();
    return trip;
}

// The seed of a run: QORVEXA_UNDO_SEED when set (each CTest case sets its own), else fallback.
inline unsigned UndoSeed(unsigned fallback)
{
    const char* text = std::getenv("QORVEXA_UNDO_SEED");
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}
