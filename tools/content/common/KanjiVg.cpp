/*
 * Turns a KanjiVG drawing into strokes and a component tree in one pass over its XML. The file is
 * found by the letter's code, nested groups are read depth first, and each stroke's path text is
 * flattened to a polyline as it is met. All groups append to one shared stroke list and keep
 * positions in it, so the order of reading is the order of numbering.
 */
#include "tools/content/common/KanjiVg.h"

#include "tools/content/common/Polyline.h"

#include <QFile>
#include <QXmlStreamReader>

#include <charconv>
#include <stdexcept>

namespace content {
namespace {

constexpr float POINT_SPACING = 0.5f;
constexpr int STEPS_PER_CURVE = 24;

/// Flattens the part of SVG's path language that KanjiVG uses: one move, then cubic curves.
class PathFlattener {
public:
    explicit PathFlattener(std::string_view path) : rest(path) {}

    // Numbers without a letter in front repeat the last command, so "c" with twelve numbers makes
    // two curves. Numbers before the first letter run command 0, which is refused.
    std::vector<Vec2> Flatten()
    {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(rest.front()) != 0) {
                command = rest.front();
                rest.remove_prefix(1);
            }
            run(command);
        }
        if (points.size() < 2)
            throw std::runtime_error("a stroke has no length");
        // The curve points are even in t, not in distance, so they need respacing.
        return ResampleBySpacing(points, POINT_SPACING);
    }

private:
    void run(char command)
    {
        const Vec2 pen = points.empty() ? Vec2{} : points.back();
        const Vec2 origin = std::islower(command) != 0 ? pen : Vec2{};
        const int kind = std::tolower(command);
        if (kind == 'm') {
            // After a move the control point is the pen itself, so an "s" that follows starts with
            // its first control on the pen.
            lastControl = origin + readPoint();
            points.push_back(lastControl);
        } else if (kind == 'c' || kind == 's') {
            // An "s" leaves out its first control point, which is the last one mirrored in the
            // pen: pen (10, 10) and last control (8, 7) give (12, 13).
            const Vec2 first = kind == 'c' ? origin + readPoint() : pen + (pen - lastControl);
            lastControl = origin + readPoint();
            addCurve(pen, first, lastControl, origin + readPoint());
        } else {
            throw std::runtime_error("unknown path command");
        }
    }

    void addCurve(Vec2 from, Vec2 first, Vec2 second, Vec2 to)
    {
        for (int step = 1; step <= STEPS_PER_CURVE; ++step) {
            const float t = static_cast<float>(step) / STEPS_PER_CURVE;
            const float s = 1 - t;
            points.push_back(from * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) +
                             to * (t * t * t));
        }
    }

    bool skipSeparators()
    {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\t\n"), rest.size()));
        return !rest.empty();
    }

    float readNumber()
    {
        skipSeparators();
        float value = 0;
        // Parsing stops at the first character that cannot continue the number, so "1.5-2" yields
        // 1.5 and then -2 without a separator.
        const auto [end, error] = std::from_chars(rest.begin(), rest.end(), value);
        if (error != std::errc{})
            throw std::runtime_error("a path lacks a number");
        rest = {end, rest.end()};
        return value;
    }

    Vec2 readPoint()
    {
        const float x = readNumber();
        return {x, readNumber()};
    }

    std::string_view rest;
    std::vector<Vec2> points;
    Vec2 lastControl;
};

QString attribute(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

KanjiVgGroup readGroup(QXmlStreamReader& xml, std::vector<KanjiVgStroke>& strokes)
{
    KanjiVgGroup group;
    group.Element = attribute(xml, "kvg:element");
    group.Original = attribute(xml, "kvg:original");
    group.Radical = attribute(xml, "kvg:radical");
    group.Position = attribute(xml, "kvg:position");
    group.Part = attribute(xml, "kvg:part").toInt();
    group.Number = attribute(xml, "kvg:number").toInt();

    // Children append to the same list, so everything from here to its end belongs to this group.
    // With three strokes read before and two read here, the group gets 4 and 5.
    const auto firstKaku = static_cast<int>(strokes.size()) + 1;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"g") {
            group.Children.push_back(readGroup(xml, strokes));
            continue;
        }
        // The flattener only views the path text, a temporary that lives until the end of this
        // statement, so it must finish within it.
        strokes.push_back({attribute(xml, "kvg:type"), PathFlattener(attribute(xml, "d").toStdString()).Flatten()});
        xml.skipCurrentElement();
    }
    for (int kaku = firstKaku; kaku <= std::ssize(strokes); ++kaku)
        group.Kakus.push_back(kaku);
    return group;
}

KanjiVgLetter readDrawing(const QByteArray& file)
{
    // The document type only declares the attributes, and parsing it would take most of the time.
    QXmlStreamReader xml(file.mid(file.indexOf("<svg")));
    // Without namespaces "kvg:" is a plain part of a name and needs no declaration.
    xml.setNamespaceProcessing(false);

    // The letter is the third element: <svg>, the group that holds the style, the letter.
    KanjiVgLetter letter;
    if (xml.readNextStartElement() && xml.readNextStartElement() && xml.readNextStartElement())
        letter.Root = readGroup(xml, letter.Strokes);
    if (xml.hasError() || letter.Strokes.empty())
        throw std::runtime_error("not a KanjiVG drawing");
    return letter;
}

} // namespace

KanjiVgLetter ReadKanjiVg(const QString& folder, QChar letter)
{
    // Five hexadecimal digits, padded with zeros: 一 (U+4E00) is "04e00.svg".
    QFile file(QStringLiteral("%1/%2.svg").arg(folder).arg(static_cast<int>(letter.unicode()), 5, 16, QChar(u'0')));
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        return readDrawing(file.readAll());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.fileName().toStdString() + ": " + error.what());
    }
}

} // namespace content
