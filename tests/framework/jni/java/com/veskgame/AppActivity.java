package com.veskgame;

/** Stands in for the phone's activity. */
public final class AppActivity {
    public static String Describe(boolean flag, int number) { return flag + " " + number; }
}
