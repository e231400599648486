#pragma once
// The game's one random generator. Its rules are written for whole numbers
// from 0 to 32767 ("rand() % 10000 < k" and the like), so it gives exactly
// those, whatever the C library's rand() reaches. Seeded once at start-up.
namespace stackraid {

constexpr int RandomMax = 32767;

void SeedRandom(unsigned seed);
// The next number, 0 to RandomMax.
int Random();

}  // namespace stackraid
