/*
 * Tests of CheckFlow, which keeps a run's check state. A run checked once goes from Answering to
 * Finished on its first result, offers corrections once, and StartRun resets it. A run checked
 * item by item keeps a running overall, limited to 0–100, that stops changing once the run
 * finishes.
 */
#include "CheckFlow.h"

#include <gtest/gtest.h>

TEST(CheckFlow, OnceWithCorrections)
{
    CheckFlow flow(CheckMode::Once, true);
    EXPECT_EQ(flow.state(), CheckFlow::State::Answering);
    EXPECT_FALSE(flow.ShowCorrections()); // nothing offered before a check
    EXPECT_TRUE(flow.Finish(75));
    EXPECT_EQ(flow.state(), CheckFlow::State::Finished);
    EXPECT_TRUE(flow.resultPending());
    EXPECT_TRUE(flow.correctionsOffered());
    // The first Finish of a run wins: this call returns false and the score stays 75.
    EXPECT_FALSE(flow.Finish(10)); // a second result in the same run is not taken
    EXPECT_EQ(flow.score(), 75);
    EXPECT_TRUE(flow.ShowCorrections());
    EXPECT_EQ(flow.state(), CheckFlow::State::Correcting);
    EXPECT_FALSE(flow.correctionsOffered());
    // Corrections are offered once per run, so asking again while correcting is refused.
    EXPECT_FALSE(flow.ShowCorrections());

    flow.StartRun();
    EXPECT_EQ(flow.state(), CheckFlow::State::Answering);
    EXPECT_FALSE(flow.resultPending());
    EXPECT_EQ(flow.runningOverall(), 0);
}

TEST(CheckFlow, CorrectionsOnlyBelowAHundredAndOnlyForKindsThatHaveThem)
{
    CheckFlow perfect(CheckMode::Once, true);
    // With 100 there is nothing to correct. The second flow below was built without corrections,
    // so even 20 offers none.
    perfect.Finish(100);
    EXPECT_FALSE(perfect.correctionsOffered());
    CheckFlow none(CheckMode::Once, false);
    none.Finish(20);
    EXPECT_FALSE(none.correctionsOffered());
}

TEST(CheckFlow, ItemByItemKeepsTheRunningOverallForALeavingLearner)
{
    CheckFlow flow(CheckMode::ItemByItem);
    EXPECT_FALSE(flow.resultPending());
    flow.ItemChecked(50);
    EXPECT_TRUE(flow.resultPending());
    EXPECT_FALSE(flow.finished());
    EXPECT_EQ(flow.runningOverall(), 50);
    flow.ItemChecked(140); // limited to a percentage
    EXPECT_EQ(flow.runningOverall(), 100);
    // The run's result replaces the running overall: 100 becomes 67.
    flow.Finish(67);
    EXPECT_EQ(flow.runningOverall(), 67);
    flow.ItemChecked(10); // nothing changes once finished
    EXPECT_EQ(flow.runningOverall(), 67);
}
