// What the page keeps of each dialog, shared by the modules that make, walk and place them.

// Of each dialog's container: its tab stops in template order, its size, and what it does
// when its window is resized or removed.
export const dialogs = new WeakMap();
// Every dialog's events, in the order the dialogs were made: a window before its pages.
export const madeDialogs = new Map();
