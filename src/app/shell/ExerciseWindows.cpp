#include "ExerciseWindows.h"

#include "TfrmCwiczenie.h"
#include "TfrmNawigacja.h"
#include "TfrmAntonimy.h"
#include "TfrmTabelka.h"
#include "TfrmTabelkaCS.h"
#include "TfrmTabelkaGr.h"
#include "TfrmTest2.h"
#include "TfrmWpisywanie.h"

void RegisterExerciseWindows(TfrmNawigacja& nav, ExerciseServices& services)
{
    // Each exercise kind adds its line here.
    nav.RegisterOpener(QStringLiteral("TfrmTest2"), OpenerFor<TfrmTest2>(services));
    nav.RegisterOpener(QStringLiteral("TfrmWpisywanie"), OpenerFor<TfrmWpisywanie>(services));
    nav.RegisterOpener(QStringLiteral("TfrmTabelka"), OpenerFor<TfrmTabelka>(services));
    nav.RegisterOpener(QStringLiteral("TfrmTabelkaCS"), OpenerFor<TfrmTabelkaCS>(services));
    nav.RegisterOpener(QStringLiteral("TfrmAntonimy"), OpenerFor<TfrmAntonimy>(services));
    nav.RegisterOpener(QStringLiteral("TfrmTabelkaGr"), OpenerFor<TfrmTabelkaGr>(services));
}
