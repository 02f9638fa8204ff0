#pragma once

#include <QImage>
#include <QString>

// The pictures of the dialogue windows: the speakers IMG_Osoba_1..5 (25 x 20)
// and the anonymous one IMG_Osoba_X, the microphone IMG_Mic / IMG_Mic_Stop
// (15 x 24), the own and archived recording marks IMG_Chlopek /
// IMG_Chlopek_A (19 x 20), the frame of a hidden line IMG_Ramka (40 x 18),
// the slot IMG_Miejsce1 / IMG_miejsce2 / IMG_miejsce3 and the tile
// IMG_Kostka1 / IMG_Kostka2 / IMG_Kostka3 of the gap filling. A picture the
// course windows keep under that name is used; otherwise it is drawn here.
QImage DialoguePicture(const QString& name);

// The picture of speaker 1..5; a null image for any other number.
QImage SpeakerPicture(int speaker);
