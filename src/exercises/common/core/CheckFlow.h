#pragma once

// How a kind's check button runs, as a state machine the frame drives and
// tests run without a window.
//
//   Once        one press checks the whole exercise and shows the result
//               (the multiple-choice kinds, the tables, the tile kinds);
//   ItemByItem  each press checks the current item; the result is shown once
//               the kind says the run is finished (grammar gap typing, the
//               sentence kinds, the multiple-choice test). Meanwhile the
//               running overall is what a result recorded on leaving stores.
//
// After the result, kinds with corrections offer `btnPopraw` while the score
// is below 100; pressing it enters the corrections state. A new run (the
// button's "again", a reload, a reused window's next exercise) starts over.
enum class CheckMode { Once, ItemByItem };

class CheckFlow final {
public:
    enum class State {
        Answering,  // btnSpr checks
        Finished,   // the result is shown; btnSpr starts again
        Correcting, // the result was shown and the corrections are on
    };

    explicit CheckFlow(CheckMode mode = CheckMode::Once, bool corrections = false);

    CheckMode mode() const { return m_mode; }
    State state() const { return m_state; }
    bool finished() const { return m_state != State::Answering; }
    // btnPopraw is shown.
    bool correctionsOffered() const { return m_offered; }
    // Something was answered and checked in this run (for ItemByItem: at
    // least one item; for Once: the result).
    bool resultPending() const { return m_pending; }
    // The overall percentage so far (ItemByItem), or the final score.
    int runningOverall() const { return m_overall; }
    int score() const { return m_score; }

    // A new run: answering, nothing pending, nothing offered, overall 0.
    void StartRun();
    // ItemByItem: one item was checked and the overall is now `overall`.
    // Ignored once finished.
    void ItemChecked(int overall);
    // The run's result (the check of Once, the last item of ItemByItem):
    // Finished, pending, corrections offered when the kind has them and the
    // score is below 100. Ignored once finished. Returns whether it was taken.
    bool Finish(int score);
    // btnPopraw: Correcting, nothing offered any more. False (and nothing
    // changes) when corrections were not offered.
    bool ShowCorrections();

private:
    CheckMode m_mode;
    bool m_corrections;
    State m_state = State::Answering;
    bool m_offered = false;
    bool m_pending = false;
    int m_overall = 0;
    int m_score = 0;
};
