/*
 * Lends out strokes from a table that is loaded on first use, and keeps one recording at a time.
 * StartStrokeLogging has to come first, as it sets the start time, head and scale with which
 * LogStrokeInput converts each position.
 */
#include "handwriting/pen/StrokeLogManager.h"

#include "engine/Log.h"
#include "engine/scene/FrameClock.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Resources.h"

#include <QFile>

std::optional<StrokeLogEntry> StrokeLogManager::GetStrokeLog(const StrokeShape& stroke, float drawTime)
{
    if (!table) {
        const std::optional<QByteArray> text = Resources::Load(u"Common/stroke_input_table.txt"_s);
        if (!text)
            Log::Error(u"File not found."_s);
        // A failed load still leaves an empty table, so the file is not tried again for each
        // stroke until Reload.
        table.emplace(QString::fromUtf8(text.value_or(QByteArray())));
    }
    return table->Blend(stroke, drawTime, Random::Instance());
}

void StrokeLogManager::StartStrokeLogging(const LetterPathChecker& letter, Vec2 position)
{
    // Assigning a whole new entry also empties Points and StrokeLength.
    recording = {letter.GetLetter(), letter.GetCurrentStrokeIndex(),
                 letter.GetCurrentStrokePathChecker().GetStrokePathCategoryName()};
    startTime = FrameClock::Instance().Time();
    head = letter.GetCurrentStrokeHeadPos();
    letterScale = letter.GetLetterScale();
    LogStrokeInput(position, true);
}

void StrokeLogManager::LogStrokeInput(Vec2 position, bool isForced)
{
    const auto elapsed = static_cast<float>(FrameClock::Instance().Time() - startTime);
    // Undoes the letter's scale: at 0.001, an offset of 2.4 becomes 2400.
    recording.AddPoint(elapsed, ScalePerAxis(position - head, {1 / letterScale.x, 1 / letterScale.y}), isForced);
}

void StrokeLogManager::StoreStrokeLog(Vec2 position)
{
    LogStrokeInput(position, true);
    QFile file(GetStrokeLogFilePath());
    // The flush is part of the condition because a buffered write can fail that late.
    if (file.open(QIODevice::Append) && file.write(recording.ToString().toUtf8() + '\n') > 0 && file.flush())
        Log::Info(u"Stroke log saved to file:"_s + file.fileName());
    else
        Log::Error(u"Failed to output to file:"_s + file.fileName() + u", "_s + file.errorString());
}

QString StrokeLogManager::GetStrokeLogFilePath()
{
    return Profile::Instance().DataPath(u"stroke_log_output.txt"_s);
}
