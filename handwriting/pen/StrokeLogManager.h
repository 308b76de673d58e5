/// Hands the computer opponent strokes to write with and, for a developer who collects them, records the player's.
#pragma once

#include "engine/Service.h"
#include "handwriting/judge/LetterPathChecker.h"
#include "handwriting/pen/StrokeLogTable.h"

class StrokeLogManager : public Service<StrokeLogManager> {
public:
    /// A written stroke like this model stroke, lasting `drawTime`; nothing when the table has none that fits.
    std::optional<StrokeLogEntry> GetStrokeLog(const StrokeShape& stroke, float drawTime);
    /// The table is read again when it is next needed.
    void Reload() { table.reset(); }

    // Recording the segment under the letter's cursor. Starting drops a stroke that was never stored.
    void StartStrokeLogging(const LetterPathChecker& letter, Vec2 position);
    void LogStrokeInput(Vec2 position, bool isForced);
    /// Appends the stroke to the log file.
    void StoreStrokeLog(Vec2 position);
    static QString GetStrokeLogFilePath();

private:
    std::optional<StrokeLogTable> table;
    StrokeLogEntry recording;
    double startTime = 0;
    Vec2 head;
    Vec2 letterScale{1, 1};
};
