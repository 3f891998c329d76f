/*
 * Reads scene JSON in one pass, building the node tree straight from the text, and returns false
 * for whatever should take the slower QJsonDocument route. ScanSceneJson walks the top-level
 * object: the "root" value goes to NodeScanner, while the other members are checked, copied as raw
 * text and parsed by QJsonDocument at the end. Scanner holds the single cursor, which NodeScanner
 * borrows, so each reader must consume exactly its own value before the next one runs. Failure is
 * final: the cursor is not wound back, and the result may be half filled.
 */
#include "host/SceneJsonScan.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/GbkText.h"

namespace QorVexaDemo {
namespace {
// Skip and Node call themselves once per level, so this also bounds the stack. Node counts levels
// of nodes, not of brackets: the root is 1, its children 2.
constexpr int kMaxDepth = 256;  // deeper documents take the thorough way

// The code point must be at most 0x10FFFF and no surrogate, which Escape ensures. U+6C34 takes the
// three-byte branch: 6 gives E6, the middle six bits 0x30 give B0, the low six 0x34 give B4.
void AppendUtf8(std::string* out, uint32_t cp)
{
    if (cp < 0x80) {
        out->push_back(char(cp));
    } else if (cp < 0x800) {
        out->push_back(char(0xC0 | cp >> 6));
        out->push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out->push_back(char(0xE0 | cp >> 12));
        out->push_back(char(0x80 | (cp >> 6 & 0x3F)));
        out->push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out->push_back(char(0xF0 | cp >> 18));
        out->push_back(char(0x80 | (cp >> 12 & 0x3F)));
        out->push_back(char(0x80 | (cp >> 6 & 0x3F)));
        out->push_back(char(0x80 | (cp & 0x3F)));
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strict JSON (RFC 8259) over the text, one value at a time.
class Scanner {
public:
    // Borrows the text without copying it, so the buffer must outlive the scanner.
    Scanner(const char* from, const char* end) : m_p(from), m_end(end) {}

    // White space is passed first, so the pointer marks the start of the next token; ScanSceneJson
    // cuts raw slices out of the text with it.
    const char* At()
    {
        Space();
        return m_p;
    }
    // Peeks without consuming. The '\0' given at the end starts no JSON value, so callers fall
    // into their failing branch without a separate end test.
    char Next()
    {
        Space();
        return m_p < m_end ? *m_p : '\0';
    }
    // A mismatch passes over white space only, so the caller can go on to try another character.
    bool Eat(char c)
    {
        Space();
        if (m_p >= m_end || *m_p != c) return false;
        ++m_p;
        return true;
    }
    bool AtEnd()
    {
        Space();
        return m_p == m_end;
    }

    // Copies plain stretches in one go instead of byte by byte: run marks where the uncopied
    // stretch starts, and it is flushed at an escape or the closing quote.
    bool String(std::string* out)
    {
        if (!Eat('"')) return false;
        out->clear();
        const char* run = m_p;
        while (m_p < m_end) {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                out->append(run, m_p);
                ++m_p;
                return true;
            }
            // JSON allows control characters in a string only as escapes.
            if (c < 0x20) return false;
            if (c == '\\') {
                out->append(run, m_p);
                ++m_p;
                if (!Escape(out)) return false;
                // The escape has already been appended decoded, so the next stretch starts behind
                // it.
                run = m_p;
            } else if (c >= 0x80) {
                // Moves over the whole character; its bytes stay in the current stretch and are
                // copied with it.
                if (!Utf8()) return false;
            } else {
                ++m_p;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    // The grammar is checked by hand because std::from_chars also takes forms JSON forbids, such
    // as "01", "1." and "inf".
    bool Number(double* out)
    {
        const char* start = At();
        if (m_p < m_end && *m_p == '-') ++m_p;
        if (m_p >= m_end) return false;
        // A leading zero stands alone: for "012" the cursor stops at the 1, and the caller then
        // fails to find a comma or bracket.
        if (*m_p == '0') {
            ++m_p;
        } else if (IsDigit(*m_p)) {
            while (m_p < m_end && IsDigit(*m_p)) ++m_p;
        } else {
            return false;
        }
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (m_p >= m_end || !IsDigit(*m_p)) return false;
            while (m_p < m_end && IsDigit(*m_p)) ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            if (m_p >= m_end || !IsDigit(*m_p)) return false;
            while (m_p < m_end && IsDigit(*m_p)) ++m_p;
        }
        // from_chars ignores the locale, so the decimal sign is a point everywhere. A number too
        // large for a double, such as 1e999, reports an error and fails the scan.
        const auto read = std::from_chars(start, m_p, *out);
        return read.ec == std::errc() && read.ptr == m_p && std::isfinite(*out);
    }

    bool Literal(const char* word)
    {
        const size_t n = std::strlen(word);
        Space();
        // The length is tested first so that memcmp cannot read past the end. What follows the
        // word is left to the caller: in "truex" the x fails its search for a comma or bracket.
        if (size_t(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0) return false;
        m_p += n;
        return true;
    }

    // Any value, checked and passed over.
    bool Skip(int depth)
    {
        if (depth > kMaxDepth) return false;
        switch (Next()) {
        // The scratch text is never read back, so nested calls may overwrite it freely.
        case '"': return String(&m_scratch);
        case '{':
            ++m_p;
            // Empty containers are settled here because the loop demands a member after each
            // comma, which also makes a trailing comma fail.
            if (Eat('}')) return true;
            do {
                if (!String(&m_scratch) || !Eat(':') || !Skip(depth + 1)) return false;
            } while (Eat(','));
            return Eat('}');
        case '[':
            ++m_p;
            if (Eat(']')) return true;
            do {
                if (!Skip(depth + 1)) return false;
            } while (Eat(','));
            return Eat(']');
        case 't': return Literal("true");
        case 'f': return Literal("false");
        case 'n': return Literal("null");
        // End of text and stray characters land here too, and Number refuses them.
        default: {
            double ignored = 0;
            return Number(&ignored);
        }
        }
    }

    // member(key) reads each member's value.
    template <typename Member>
    bool Object(Member member)
    {
        // The callback must consume the value completely, or the search for the comma fails.
        // Repeated keys are passed on as they come; rejecting them is up to the callback.
        if (!Eat('{')) return false;
        if (Eat('}')) return true;
        std::string key;
        do {
            if (!String(&key) || !Eat(':') || !member(key)) return false;
        } while (Eat(','));
        return Eat('}');
    }

    template <typename Item>
    bool Array(Item item)
    {
        if (!Eat('[')) return false;
        if (Eat(']')) return true;
        do {
            if (!item()) return false;
        } while (Eat(','));
        return Eat(']');
    }

private:
    void Space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
    }

    // One multi-byte UTF-8 character, well formed and shortest.
    bool Utf8()
    {
        const unsigned char c = static_cast<unsigned char>(*m_p);
        int n = 0;
        uint32_t cp = 0;
        // C0 and C1 could only start overlong forms, and F5 upwards would lie beyond U+10FFFF.
        // Example: E4 B8 AD gives 4, 0x38 and 0x2D, together U+4E2D.
        if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07;
        else return false;
        // The lead byte and its n followers must all lie within the text.
        if (m_end - m_p <= n) return false;
        for (int i = 1; i <= n; ++i) {
            const unsigned char d = static_cast<unsigned char>(m_p[i]);
            if ((d & 0xC0) != 0x80) return false;
            cp = cp << 6 | (d & 0x3F);
        }
        // Catches what the lead byte alone does not show: E0 80 AF is an overlong 0x2F, and ED A0
        // 80 is a surrogate.
        if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        m_p += n + 1;
        return true;
    }

    // The cursor moves only when all four digits are good.
    bool Hex4(uint32_t* value)
    {
        if (m_end - m_p < 4) return false;
        *value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_p[i];
            const int d = IsDigit(c)               ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
            if (d < 0) return false;
            *value = *value * 16 + uint32_t(d);
        }
        m_p += 4;
        return true;
    }

    // Entered with the cursor just behind the backslash.
    bool Escape(std::string* out)
    {
        if (m_p >= m_end) return false;
        switch (*m_p++) {
        case '"': out->push_back('"'); return true;
        case '\\': out->push_back('\\'); return true;
        case '/': out->push_back('/'); return true;
        case 'b': out->push_back('\b'); return true;
        case 'f': out->push_back('\f'); return true;
        case 'n': out->push_back('\n'); return true;
        case 'r': out->push_back('\r'); return true;
        case 't': out->push_back('\t'); return true;
        case 'u': {
            uint32_t cp = 0;
            if (!Hex4(&cp)) return false;
            // A high surrogate needs its low half as the very next escape. D83D DE00 gives 0x10000
            // + (0x3D << 10) + 0x200 = 0x1F600.
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                uint32_t low = 0;
                if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u') return false;
                m_p += 2;
                if (!Hex4(&low) || low < 0xDC00 || low > 0xDFFF) return false;
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                // A low half on its own is no character and has no UTF-8 form.
                return false;
            }
            AppendUtf8(out, cp);
            return true;
        }
        default: return false;
        }
    }

    const char* m_p;
    const char* m_end;
    std::string m_scratch;
};

// The node members read; each may appear once.
enum Key {
    // The values serve as bit numbers in Node's seen mask, so they must stay below the width of
    // unsigned.
    kId,
    kAuxId,
    kName,
    kKind,
    kNodeType,
    kScheme,
    kModelType,
    kMaterial,
    kHidden,
    kShape,
    kChildren,
    // Not tracked in the mask: unknown members may repeat.
    kOther
};

Key KeyOf(const std::string& k)
{
    static const std::unordered_map<std::string, Key> keys = {{"id", kId},
                                                              {"auxId", kAuxId},
                                                              {"name", kName},
                                                              {"kind", kKind},
                                                              {"nodeType", kNodeType},
                                                              {"scheme", kScheme},
                                                              {"modelType", kModelType},
                                                              {"material", kMaterial},
                                                              {"hidden", kHidden},
                                                              {"shape", kShape},
                                                              {"children", kChildren}};
    auto it = keys.find(k);
    return it == keys.end() ? kOther : it->second;
}

// Reads nodes as SceneDocument's thorough reader does, for the values it reads without a word.
class NodeScanner {
public:
    NodeScanner(Scanner& s, ScannedDocument& doc) : m_s(s), m_doc(doc) {}

    bool Node(ParsedNode* node, int depth)
    {
        if (depth > kMaxDepth || m_s.Next() != '{') return false;
        // Counts every object begun as a node, the root included, before its members are read.
        ++m_doc.nodeCount;
        unsigned seen = 0;
        // Members come in any order and the default of nodeType depends on kind, so both wait
        // until the object has ended.
        std::optional<int> kind, nodeType;
        const bool read = m_s.Object([&](const std::string& name) {
            const Key key = KeyOf(name);
            if (key != kOther) {
                // A repeated member ends the quick scan instead of one value being picked here.
                if (seen & (1u << key)) return false;
                seen |= 1u << key;
            }
            switch (key) {
            case kId: return Id(&node->id, &node->hasId);
            case kAuxId: {
                bool present = false;
                return Id(&node->auxId, &present);
            }
            case kName: return Text(&node->name, depth);
            case kKind: return Int(&kind, depth);
            case kNodeType: return Int(&nodeType, depth);
            case kScheme: return Text(&node->scheme, depth);
            case kModelType: return Text(&node->modelType, depth);
            case kMaterial: return Text(&node->material, depth);
            case kHidden: return Bool(&node->hidden, depth);
            case kShape: return Shape(&node->shape);
            case kChildren: return Children(node, depth);
            case kOther: break;
            }
            return m_s.Skip(depth + 1);
        });
        if (!read) return false;
        node->kind = kind.value_or(0);
        node->nodeType = nodeType.value_or(node->kind == 1 ? 1 : 0);
        // An explicit id must be non-zero and new to the document; a node without one passes with
        // hasId false.
        return !node->hasId || (!IsZeroId(node->id) && m_doc.explicitIds.insert(node->id).second);
    }

private:
    // Names repeat from block to block: each text is converted to GBK once.
    const std::string& Gbk(const std::string& utf8)
    {
        // The returned reference stays good while the map grows, since std::unordered_map does not
        // move its elements on a rehash.
        auto it = m_gbk.find(utf8);
        if (it == m_gbk.end()) it = m_gbk.emplace(utf8, ToGbk(QString::fromUtf8(utf8))).first;
        return it->second;
    }

    // A string, or anything else read as no text.
    bool Text(std::string* out, int depth)
    {
        if (m_s.Next() != '"') {
            out->clear();
            return m_s.Skip(depth + 1);
        }
        if (!m_s.String(&m_text)) return false;
        *out = Gbk(m_text);
        return true;
    }

    // A whole number within int, or anything else read as none.
    bool Int(std::optional<int>* out, int depth)
    {
        const char c = m_s.Next();
        if (c != '-' && !IsDigit(c)) return m_s.Skip(depth + 1);
        double d = 0;
        if (!m_s.Number(&d)) return false;
        // 1.0 and 1e0 count as whole. 1.5 or 3e9 leave the value unset, so Node applies its
        // default; the range test comes first because casting a double outside int is undefined.
        if (std::floor(d) == d && d >= INT_MIN && d <= INT_MAX) *out = int(d);
        return true;
    }

    bool Bool(bool* out, int depth)
    {
        const char c = m_s.Next();
        // The comma operator sets the flag first and returns what Literal finds. Values other than
        // true and false leave the flag as it was.
        if (c == 't') return *out = true, m_s.Literal("true");
        if (c == 'f') return *out = false, m_s.Literal("false");
        return m_s.Skip(depth + 1);
    }

    // A null id is none; anything but a well-formed id text goes the thorough way.
    bool Id(QorVexa::ID* id, bool* present)
    {
        *present = false;
        if (m_s.Next() == 'n') return m_s.Literal("null");
        // A number or other non-string fails in String, so the whole scan gives up rather than
        // treating the id as absent.
        if (!m_s.String(&m_text) || !IdFromText(QString::fromLatin1(m_text.data(), qsizetype(m_text.size())), id))
            return false;
        *present = true;
        return true;
    }

    bool Children(ParsedNode* node, int depth)
    {
        if (m_s.Next() == 'n') return m_s.Literal("null");
        // Each child is filled in place: the nested call adds only to that child's own list, so
        // the reference to the last element holds until it returns.
        return m_s.Array([&] {
            node->children.emplace_back();
            return Node(&node->children.back(), depth + 1);
        });
    }

    bool Point(std::vector<QPointF>* points)
    {
        double x = 0, y = 0;
        // Exactly two numbers: a third coordinate fails at the closing bracket.
        if (!m_s.Eat('[') || !m_s.Number(&x) || !m_s.Eat(',') || !m_s.Number(&y) || !m_s.Eat(']')) return false;
        points->emplace_back(x, y);
        return true;
    }

    // Only a well-formed shape; a malformed one, which the load names in its warnings, goes the
    // thorough way.
    bool Shape(NodeShape* shape)
    {
        if (m_s.Next() == 'n') return m_s.Literal("null");
        // Built aside and moved over at the end, so a failed read leaves the caller's shape
        // untouched.
        NodeShape s;
        int kinds = 0;
        std::optional<double> width, radius, height, elevation;
        unsigned seen = 0;
        const bool read = m_s.Object([&](const std::string& key) {
            // The position of a name is its bit in seen and its case below, so the order here must
            // match the switch and the chain of conditions.
            static const char* const names[] = {"polygon", "polyline", "point",    "width",
                                                "radius",  "height",   "elevation"};
            int which = -1;
            for (int i = 0; i < 7; ++i)
                if (key == names[i]) which = i;
            // The depth count starts again here, so an unknown member may nest to the full limit
            // on its own.
            if (which < 0) return m_s.Skip(1);
            if (seen & (1u << which)) return false;
            seen |= 1u << which;
            double value = 0;
            switch (which) {
            case 0:
                ++kinds;
                s.kind = NodeShape::Kind::Polygon;
                return m_s.Array([&] { return Point(&s.points); });
            case 1:
                ++kinds;
                s.kind = NodeShape::Kind::Polyline;
                return m_s.Array([&] { return Point(&s.points); });
            case 2:
                ++kinds;
                s.kind = NodeShape::Kind::Point;
                return Point(&s.points);
            default: break;
            }
            // Measures must be numbers; even a null ends the quick scan.
            if (!m_s.Number(&value)) return false;
            (which == 3 ? width : which == 4 ? radius : which == 5 ? height : elevation) = value;
            return true;
        });
        // Exactly one of polygon, polyline and point must be there.
        if (!read || kinds != 1) return false;
        switch (s.kind) {
        case NodeShape::Kind::Polygon:
            if (s.points.size() < 3) return false;
            break;
        case NodeShape::Kind::Polyline:
            // A road of two points with width 12 passes; one without a width does not. For the
            // other kinds a width is read but not kept.
            if (s.points.size() < 2 || !width || *width <= 0) return false;
            s.width = *width;
            break;
        case NodeShape::Kind::Point:
            if (!radius || *radius <= 0) return false;
            s.radius = *radius;
            break;
        case NodeShape::Kind::None: return false;
        }
        // Absent measures pass and become 0 below.
        if ((height && *height < 0) || (elevation && *elevation < 0)) return false;
        s.height = height.value_or(0);
        s.elevation = elevation.value_or(0);
        *shape = std::move(s);
        return true;
    }

    Scanner& m_s;
    ScannedDocument& m_doc;
    std::string m_text;
    std::unordered_map<std::string, std::string> m_gbk;
};
}  // namespace

// Pass a fresh document, since the node count and the ids are added to what it holds. After false
// its contents are to be dropped.
bool ScanSceneJson(const QByteArray& json, ScannedDocument* out)
{
    Scanner s(json.constData(), json.constData() + json.size());
    NodeScanner nodes(s, *out);
    // Gathers the top-level members other than root as one object:
    // {"version":1,"root":{},"schemes":[]} leaves {"version":1,"schemes":[]}.
    QByteArray rest("{");
    bool haveRoot = false;
    std::string key;
    if (!s.Eat('{')) return false;
    if (!s.Eat('}')) {
        do {
            const char* keyFrom = s.At();
            if (!s.String(&key)) return false;
            const char* keyEnd = s.At();
            if (!s.Eat(':')) return false;
            if (key == "root") {
                // The tree is never copied into rest, which spares QJsonDocument the bulk of a big
                // scene.
                if (haveRoot || !nodes.Node(&out->root, 1)) return false;
                haveRoot = true;
                // In a do-while loop this jumps to the condition, so the comma is still consumed.
                continue;
            }
            const char* from = s.At();
            if (!s.Skip(1)) return false;
            // A size above 1 means that a member already follows the opening brace.
            if (rest.size() > 1) rest += ',';
            rest.append(keyFrom, keyEnd - keyFrom).append(':').append(from, s.At() - from);
        } while (s.Eat(','));
        if (!s.Eat('}')) return false;
    }
    // Only white space may follow the object, and a document without a root fails.
    if (!s.AtEnd() || !haveRoot) return false;
    rest += '}';
    QJsonParseError error;
    const QJsonDocument top = QJsonDocument::fromJson(rest, &error);
    if (error.error != QJsonParseError::NoError || !top.isObject()) return false;
    out->top = top.object();
    return true;
}
}  // namespace QorVexaDemo
