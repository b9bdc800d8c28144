// Turns the way a sequence was built (append, join, insert at a time) into steps of tweens
// that run side by side.

#include <algorithm>

#include "engine/log/log.h"
#include "engine/tween/tween_log.h"
#include "engine/tween/tween_pool.h"

namespace Engine::TweenPool {

// Only records the request, in call order; LayOut works out the times later. Setting the parent
// also makes the update pass drop the child from its live list, so it no longer runs on its own.
void AddOp(uint32_t _sequence, OpKind _kind, float _at, uint32_t _child) {
    State& s = S();
    s.records[_child].parent = _sequence;
    Body& b = s.bodies[s.records[_sequence].sequence];
    b.ops.push_back({_kind, _at, _child});
    b.laidOut = false;  // a duration asked for earlier is laid out again
}

// Time the tween takes up inside a sequence. The delay counts once, not per loop: delay 0.5,
// duration 1 and 3 loops give 3.5. Endless loops count as one play. A nested sequence is laid out
// first, so this and LayOut call each other down the tree.
float TotalLength(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    float one = r.duration;
    if (r.kind == Kind::Sequence) {
        LayOut(_index);
        one = s.bodies[r.sequence].length;
    }
    int loops = r.loops < 0 ? 1 : r.loops;
    return r.delay + one * static_cast<float>(loops);
}

void LayOut(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    Body& b = s.bodies[r.sequence];
    if (b.laidOut)
        return;
    b.laidOut = true;

    struct Entry {
        uint32_t child;
        float at;
        uint32_t step;
    };
    struct Span {
        float start, end;
    };
    std::vector<Entry> entries;
    std::vector<Span> spans;
    entries.reserve(b.ops.size());
    // End of the last span. Spans follow each other from 0 without gaps, which the search for an
    // Insert relies on.
    float end = 0.0f;
    for (const Op& op : b.ops) {
        Record& child = s.records[op.child];
        // An endless child would have no end for later steps to start from. The change stays in
        // the child's record.
        if (child.loops < 0) {
            Tweens::Warn(
                "An endless tween inside a sequence plays once: loop the sequence instead");
            child.loops = 1;
        }
        float length = TotalLength(op.child);
        OpKind kind = op.kind;
        if (kind == OpKind::Join && spans.empty())
            kind = OpKind::Append;
        float at = std::max(0.0f, op.at);
        // With end at 2, an insert at 3 of length 1 makes the span 2 to 4 with the child at 3.
        if (kind == OpKind::Insert && at >= end) {
            // After everything so far: a new step, started late by the gap.
            spans.push_back({end, at + length});
            entries.push_back({op.child, at, static_cast<uint32_t>(spans.size() - 1)});
            end = at + length;
            continue;
        }
        switch (kind) {
            case OpKind::Append:
                spans.push_back({end, end + length});
                entries.push_back({op.child, end, static_cast<uint32_t>(spans.size() - 1)});
                end += length;
                break;
            case OpKind::Join: {
                Span& last = spans.back();
                entries.push_back({op.child, last.start, static_cast<uint32_t>(spans.size() - 1)});
                last.end = std::max(last.end, last.start + length);
                end = std::max(end, last.end);
                break;
            }
            case OpKind::Insert: {
                // Here at is below end, so there is at least one span and one of them contains it.
                // A start belongs to its span and an end does not: with spans 0 to 1 and 1 to 3,
                // time 1 picks the second.
                uint32_t k = 0;
                for (uint32_t i = 0; i < spans.size(); ++i) {
                    if (spans[i].start <= at && at < spans[i].end)
                        k = i;
                }
                // Running past its step's end would delay the later steps: fold them into this
                // one, each keeping its start time.
                if (at + length > spans[k].end && k + 1 < spans.size()) {
                    // With spans 0 to 1 and 1 to 3, an insert at 0.5 of length 1 runs to 1.5, so
                    // both become one span 0 to 3.
                    for (Entry& e : entries)
                        e.step = std::min(e.step, k);
                    // Read the last end before resize drops that span.
                    spans[k].end = spans.back().end;
                    spans.resize(k + 1);
                }
                entries.push_back({op.child, at, k});
                spans[k].end = std::max(spans[k].end, at + length);
                end = std::max(end, spans[k].end);
                break;
            }
        }
    }
    b.children.clear();
    b.steps.clear();
    // Children are stored grouped by step, so a step needs only its first index and a count.
    for (uint32_t k = 0; k < spans.size(); ++k) {
        StepSpan step{spans[k].start, spans[k].end, static_cast<uint32_t>(b.children.size()), 0};
        for (const Entry& e : entries) {
            if (e.step != k)
                continue;
            Record& child = s.records[e.child];
            // Lead, the child's own length and tail add up to the step's length. In a step 0 to 3,
            // a child at 0.5 of length 1 gets lead 0.5 and tail 1.5.
            child.lead = e.at - spans[k].start;
            child.tail = std::max(0.0f, spans[k].end - e.at - TotalLength(e.child));
            child.leadLeft = child.lead;
            b.children.push_back(e.child);
            ++step.count;
        }
        b.steps.push_back(step);
    }
    b.length = end;
    b.backwards = false;
    b.current = 0;
}

}  // namespace Engine::TweenPool
