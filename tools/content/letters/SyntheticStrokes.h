/// Makes the table of written strokes that the computer opponent copies. No person wrote them: each is a model
/// stroke, turned, stretched and bowed a little, and timed the way a hand moves.
#pragma once

#include "tools/content/letters/Segment.h"

#include <map>

namespace content {

class SyntheticStrokes {
public:
    void Offer(QChar letter, int strokeIndex, const QString& category, const Segment& segment);
    /// For every category, a choice that is spread over all that were offered.
    QByteArray MakeTable() const;

private:
    struct Source {
        QChar Letter;
        int StrokeIndex = 0;
        Segment Model;
    };

    std::map<QString, std::vector<Source>> sourcesByCategory;
};

} // namespace content
