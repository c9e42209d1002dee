package quillfen.slots.dorvantis;

/** The game's life cycle, frames and touches. */
final class GameSurface {
    static final int BEGAN = 0;
    static final int MOVED = 1;
    static final int ENDED = 2;
    static final int CANCELLED = 3;

    private GameSurface() {}

    static native void setDirectories(String assets, String writable);
    static native void init(int width, int height);
    static native void frame();
    static native void touch(int phase, int id, float x, float y);
    static native void pause();
    static native void resume();
}
