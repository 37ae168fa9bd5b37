/* A small library for scripts to DECLARE. */
#include <stdint.h>
#include <string.h>

#pragma pack(push, 1)
/* The padding is spelled out because packing to one byte would otherwise make this a single byte,
   while a nested structure takes four in the flat form. */
struct Inner {
    uint8_t flag;
    uint8_t padding[3];
};
struct Record {
    uint8_t small;
    int32_t whole;
    int16_t half;
    float single;
    char code[3];
    struct Inner inner;
    char* text;
    double number;
};
#pragma pack(pop)

struct Pair {
    int32_t x, y;
};

double Mix(uint8_t a, double b, int16_t c, float d, int32_t e) {
    return a + b + c + d + e;
}

int32_t Count(void) {
    /* Lives as long as the library stays loaded, so a return to 1 tells that it was loaded anew. */
    static int32_t calls;
    return ++calls;
}

float Half(float x) {
    return x / 2;
}

/* Scripts declare this as Length, so it is found only if the lookup also tries the name with an A
   added. */
int32_t LengthA(const char* text) {
    return (int32_t)strlen(text);
}

const char* Greeting(int32_t present) {
    return present ? "hello" : NULL;
}

/* Writes up to the third byte, so the caller must supply at least three. The zero there shortens
   "abcd" to "Xb". */
int32_t Shorten(char* text) {
    text[0] = 'X';
    text[2] = 0;
    return 0;
}

int32_t Bump(int32_t* whole, double* number, float* single) {
    *whole -= 10;
    *number *= 2;
    *single += 0.25f;
    return -1;
}

int32_t Area(struct Pair pair) {
    return pair.x * pair.y;
}

int32_t Negate(int32_t* numbers, int32_t count) {
    for (int32_t i = 0; i < count; ++i) numbers[i] = -numbers[i];
    return count;
}

/* Adds up what it was given, and changes every field. */
double Rewrite(struct Record* r) {
    const double sum = r->small + r->whole + r->half + r->single + r->code[0] + r->inner.flag + r->number;
    r->small = 255;
    r->whole = -7;
    r->half = -1;
    r->single = 0.5f;
    memcpy(r->code, "xyz", 3);
    r->inner.flag = 9;
    r->text[0] = 'J';
    r->number = 2.25;
    return sum;
}

struct Mixed {
    double number;
    int32_t count;
};

double Spread(struct Mixed mixed) {
    return mixed.number * mixed.count;
}
