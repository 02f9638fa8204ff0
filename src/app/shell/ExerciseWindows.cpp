/*
 * Registers the exercise window classes with the navigation form, each under a string key.
 * RegisterExerciseWindows builds one opener per class, and every opener is handed the same
 * ExerciseServices object. The navigation form must already exist when it is called.
 */
#include "ExerciseWindows.h"

#include "Tfrm3Obrazki.h"
#include "TfrmCwiczenie.h"
#include "TfrmMCTekst.h"
#include "TfrmOdkrywanka.h"
#include "TfrmDialogi.h"
#include "TfrmNawigacja.h"
#include "TfrmAntonimy.h"
#include "TfrmTabelka.h"
#include "TfrmTabelkaCS.h"
#include "TfrmTabelkaGr.h"
#include "TfrmTFGr.h"
#include "TfrmWpisywanieGr.h"
#include "TfrmWpisywaniePelne.h"
#include "TfrmTest2.h"
#include "TfrmUkladanka.h"
#include "TfrmWpisywanie.h"
#include "TfrmZdania.h"
#include "TfrmZdaniaDD.h"

void RegisterExerciseWindows(TfrmNawigacja& nav, ExerciseServices& services)
{
    // Each exercise kind adds its line here.
    nav.RegisterOpener(QStringLiteral("TfrmTest2"), OpenerFor<TfrmTest2>(services));
    nav.RegisterOpener(QStringLiteral("TfrmWpisywanie"), OpenerFor<TfrmWpisywanie>(services));
    nav.RegisterOpener(QStringLiteral("TfrmTabelka"), OpenerFor<TfrmTabelka>(services));
    nav.RegisterOpener(QStringLiteral("TfrmTabelkaCS"), OpenerFor<TfrmTabelkaCS>(services));
    nav.RegisterOpener(QStringLiteral("TfrmAntonimy"), OpenerFor<TfrmAntonimy>(services));
    nav.RegisterOpener(QStringLiteral("TfrmTabelkaGr"), OpenerFor<TfrmTabelkaGr>(services));
    nav.RegisterOpener(QStringLiteral("TfrmTFGr"), OpenerFor<TfrmTFGr>(services));
    nav.RegisterOpener(QStringLiteral("TfrmWpisywaniePelne"), OpenerFor<TfrmWpisywaniePelne>(services));
    nav.RegisterOpener(QStringLiteral("TfrmWpisywanieGr"), OpenerFor<TfrmWpisywanieGr>(services));
    // TfrmMCTekst and TfrmZdaniaDD are registered through ReusedOpenerFor; every other kind in
    // this function uses OpenerFor.
    nav.RegisterOpener(QStringLiteral("TfrmMCTekst"), ReusedOpenerFor<TfrmMCTekst>(services));
    // RegisterDialogueWindows registers the dialogue kinds against the same form and services.
    RegisterDialogueWindows(nav, services);
    nav.RegisterOpener(QStringLiteral("Tfrm3Obrazki"), OpenerFor<Tfrm3Obrazki>(services));
    nav.RegisterOpener(QStringLiteral("TfrmOdkrywanka"), OpenerFor<TfrmOdkrywanka>(services));
    nav.RegisterOpener(QStringLiteral("TfrmUkladanka"), OpenerFor<TfrmUkladanka>(services));
    nav.RegisterOpener(QStringLiteral("TfrmZdaniaDD"), ReusedOpenerFor<TfrmZdaniaDD>(services));
    // Each key spells out the class name, suffix included, so the three TfrmZdania_ classes are
    // registered under separate keys.
    nav.RegisterOpener(QStringLiteral("TfrmZdania_Ukl"), OpenerFor<TfrmZdania_Ukl>(services));
    nav.RegisterOpener(QStringLiteral("TfrmZdania_Dyk"), OpenerFor<TfrmZdania_Dyk>(services));
    nav.RegisterOpener(QStringLiteral("TfrmZdania_Tlu"), OpenerFor<TfrmZdania_Tlu>(services));
}
