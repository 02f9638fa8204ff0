#pragma once

#include "TfrmWpisywanie.h"

// The full-text typing window of the grammar course (form
// "frmWpisywaniePelne"): the gap text of the gap-typing window, read with the
// centred picture block, its gaps drawn as framed input fields and compared
// through the shortcut table. Everything else is the gap-typing window's.
class TfrmWpisywaniePelne final : public TfrmWpisywanie {
    Q_OBJECT
public:
    explicit TfrmWpisywaniePelne(ExerciseServices& services, QWidget* parent = nullptr);
};
