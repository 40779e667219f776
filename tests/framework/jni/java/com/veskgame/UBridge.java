package com.veskgame;

/** Stands in for the phone's advert, analytics and store services. */
public final class UBridge {
    private static String lastEvent;

    public static native void SendMessage(String nodeName, String message, String payload);

    public static String GetChannel() { return "android_googleplay"; }

    public static String GetUDID() { throw new IllegalStateException("no identifier yet"); }

    public static boolean IsIncentivizedAdAvailableForTag(String tag) { return tag.equals("Incentivized"); }

    /** Plays the advert to its end on another thread, as an advert library would. */
    public static void ShowIncentivizedAdForTag(String tag) throws InterruptedException {
        Thread advert = new Thread(() -> {
            for (String step : new String[] {"Show", "Complete", "Hide"}) {
                SendMessage("__veskapplication__", "callback_did" + step + "AdWithTag", tag);
            }
        });
        advert.start();
        advert.join();
    }

    public static void AnalyticsCustom(String name, String parameters) {
        lastEvent = name + " (" + name.codePointCount(0, name.length()) + ") " + parameters;
    }

    public static void ReportScoreToLeaderboard(long score, String board) { lastEvent = board + " " + score; }

    public static String LastEvent() { return lastEvent; }
}
