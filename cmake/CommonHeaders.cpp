// The translation unit that the common precompiled header is built with; it holds nothing.
