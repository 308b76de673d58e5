/*
 * Writes a letter once to learn which strokes the tracer accepts, then has it judge altered forms
 * of those alone and reports each verdict through the callback.
 */
#include "tools/trace/tracing/RefusalTrials.h"

std::vector<int> TryWrongStrokes(LetterTracer& tracer, std::span<const PenStroke> strokes,
                                 std::span<const RefusalTrial> trials,
                                 const std::function<void(size_t trial, size_t kaku, bool isRefused)>& counted)
{
    tracer.Restart();
    const std::vector<int> missed = tracer.WriteLetter(strokes);
    const std::span<const KakuLength> lengths = tracer.GetKakuLengths();
    for (size_t kaku = 0; kaku < strokes.size(); ++kaku) {
        // `missed` numbers strokes from 1 while `kaku` counts from 0, so the stroke at index 0 is
        // looked up as 1.
        if (std::ranges::count(missed, kaku + 1) > 0)
            continue;
        for (size_t trial = 0; trial < trials.size(); ++trial) {
            if (!trials[trial].Applies(lengths[kaku]))
                continue;
            for (const bool isRefused : tracer.RefusesAltered(strokes, kaku, trials[trial].Alteration))
                counted(trial, kaku, isRefused);
        }
    }
    return missed;
}
