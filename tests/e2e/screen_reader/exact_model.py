"""The predator-prey map worked out exactly with rationals and rounded where
the model's documentation says: every operation to a 64-bit significand,
ties to even; every stored value on to a 40-bit one, halves away from zero,
and to zero below 2^-128; every plot point to a whole number, ties to even.
It shares nothing with the program, whose plot descriptions it checks."""

from fractions import Fraction

HALF = Fraction(1, 2)


def round_to_bits(value, bits, halves_away):
    """`value` rounded to `bits` significant bits."""
    if value == 0:
        return Fraction(0)
    magnitude = abs(value)
    exponent = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if Fraction(2) ** exponent > magnitude:
        exponent -= 1
    scale = Fraction(2) ** (bits - 1 - exponent)
    scaled = magnitude * scale
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > HALF or (rest == HALF and (halves_away or whole % 2 == 1)):
        whole += 1
    return (whole if value > 0 else -whole) / scale


def extended(value):
    return round_to_bits(value, 64, halves_away=False)


def stored(value):
    rounded = round_to_bits(extended(value), 40, halves_away=True)
    if abs(rounded) >= Fraction(2) ** 127:
        raise OverflowError("too large for a 6-byte real")
    return rounded if abs(rounded) >= Fraction(2) ** -128 else Fraction(0)


def nearest_whole(value):
    whole = value.numerator // value.denominator
    rest = value - whole
    return whole + (1 if rest > HALF or (rest == HALF and whole % 2 == 1) else 0)


def stored_decimal(text):
    """A plain decimal text such as "0.0002", as the program stores it."""
    whole, _, fraction = text.partition(".")
    return stored(extended(Fraction(int(whole + fraction), 10 ** len(fraction))))


def plot_points(texts):
    """The plot points of a run from the seven input texts (plain decimals and
    a whole count of at least one): (rabbits, foxes), one pair per point."""
    a, b, c, f, rabbits, foxes = (stored_decimal(text) for text in texts[:6])
    x, y = [rabbits], [foxes]
    for _ in range(int(texts[6]) - 1):
        loss = extended(extended(b * x[-1]) * y[-1])
        gain = extended(extended(f * x[-1]) * y[-1])
        x.append(stored(extended(a * x[-1]) - loss))
        y.append(stored(extended(c * y[-1]) + gain))
    return [nearest_whole(v) for v in x], [nearest_whole(v) for v in y]
