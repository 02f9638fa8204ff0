#pragma once

#include <random>

// A uniform index in [0, count) from the window's one seeded source; the
// kinds draw from a list of candidates with it, never "again until it fits".
// `count` must be positive.
inline int RandomIndex(std::mt19937& random, int count)
{
    return int(std::uniform_int_distribution<int>(0, count - 1)(random));
}

#include <QList>

// `items` in a random order: each place drawn from the entries not yet taken.
template <class T>
QList<T> RandomOrder(QList<T> items, std::mt19937& random)
{
    QList<T> out;
    out.reserve(items.size());
    while (!items.isEmpty())
        out << items.takeAt(RandomIndex(random, int(items.size())));
    return out;
}
