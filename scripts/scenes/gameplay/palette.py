"""The look: the palette, the family's clothes by outfit slot, the figures' sizes."""

# The palette (sRGB): warm pastel walls, terracotta and slate roofs, fresh lawn, asphalt roads
# with white marks, light warm grey pavements, honey woods; interiors lighter than outsides.
CREAM = [0.97, 0.91, 0.79]
PEACH = [0.98, 0.79, 0.66]
MINT = [0.73, 0.9, 0.79]
SKY_BLUE = [0.7, 0.84, 0.95]
BUTTER = [0.98, 0.9, 0.6]
LILAC = [0.84, 0.78, 0.93]
WHITE = [0.97, 0.97, 0.96]
INTERIOR = [0.99, 0.97, 0.93]
TERRACOTTA = [0.78, 0.38, 0.26]
SLATE = [0.42, 0.47, 0.56]
LAWN = [0.45, 0.74, 0.35]
HEDGE = [0.27, 0.53, 0.27]
ASPHALT = [0.3, 0.31, 0.34]
PAVEMENT = [0.8, 0.77, 0.72]
LANE_WHITE = [0.97, 0.97, 0.95]
HONEY = [0.82, 0.6, 0.36]
WOOD = [0.62, 0.42, 0.25]
TRIM = [0.95, 0.95, 0.92]
GLASS = [0.6, 0.78, 0.9]
# The parents' clothes: (figure, top, trousers). Each person keeps their own figure in every
# outfit; only the clothes change.
LOOKS = {
    "mother": ("mother", [0.92, 0.45, 0.55], [0.3, 0.4, 0.65]),           # her own day clothes
    "mother cleaning": ("mother", [0.55, 0.72, 0.85], [0.42, 0.42, 0.48]),  # old shirt, work trousers
    "father": ("father", [0.3, 0.55, 0.75], [0.3, 0.3, 0.38]),             # at home
    "father gym": ("father", [0.9, 0.35, 0.3], [0.2, 0.2, 0.25]),
    "father office": ("father", [0.25, 0.28, 0.38], [0.2, 0.22, 0.3]),     # the suit
    "father night": ("father", [0.97, 0.88, 0.62], [0.93, 0.82, 0.55]),    # pyjamas
}
# What each adult outfit slot shows, by the level root that is on: the slots are switched by
# the routines, and one slot serves more than one person (slot 0 is the mother's cleaning clothes
# in level index 2 and the father's at home in 3, 6 and 7; slot 9 is her own clothes, and the
# father's night clothes in 7). A slot with one look shows it in every level.
SLOT_LOOKS = {
    0: [("mother cleaning", [2]), ("father", None)],
    2: [("mother", None)],
    6: [("father gym", None)],
    9: [("father night", [7]), ("mother", None)],
    10: [("father office", None)],
}
OUTFIT_SLOTS = 11
# Those every slot the routines leave alone shows: her own clothes.
OUTFITS = [SLOT_LOOKS.get(k, [("mother", None)])[-1][0] for k in range(OUTFIT_SLOTS)]
ADULT = [0.5, 1.7, 0.3]
CHILD = [0.4, 1.2, 0.25]
DOG = [0.3, 0.5, 0.7]
BOY_CLOTHES = ([0.35, 0.55, 0.9], [0.3, 0.32, 0.45])
GIRL_CLOTHES = ([0.95, 0.55, 0.7], [0.55, 0.4, 0.7])
BOY_NIGHT = ([0.6, 0.75, 0.95], [0.6, 0.75, 0.95])
GIRL_NIGHT = ([0.98, 0.8, 0.88], [0.98, 0.8, 0.88])
BOY_DUVET = [0.4, 0.6, 0.95]
GIRL_DUVET = [0.97, 0.6, 0.78]
PARENTS_DUVET = [0.82, 0.78, 0.95]
